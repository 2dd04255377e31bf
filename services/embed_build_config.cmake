# Writes the build's configuration file into a C++ source as a raw string: the settings the
# game falls back on when the data folder's copy is missing or damaged.
file(READ ${IN} body)
file(WRITE ${OUT} "#include \"services/config/build_config_source.h\"\n\nnamespace services {\n\n"
                  "const char* const kBuiltInBuildConfig = R\"cfg(${body})cfg\";\n\n}  // namespace services\n")
