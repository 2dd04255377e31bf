# Pictures, skeletal sprites, sounds and the asset manifest, generated from data/inventory by the
# tools artgen and soundgen. Each step is one command over the whole inventory; the tools skip
# what is already up to date, and ninja runs nothing when neither the inventory nor a tool changed.
file(GLOB hillhop_inventory_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/inventory/*.json)
# The inventory reads the car records too: car bodies, wheels and seats are drawn from them.
file(GLOB hillhop_car_records CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/cars/*.json)
set(hillhop_inventory_dir ${CMAKE_SOURCE_DIR}/data/inventory)
set(hillhop_art_cache ${CMAKE_BINARY_DIR}/artcache)

add_custom_command(OUTPUT ${HILLHOP_DATA_DIR}/assets.json
  COMMAND artgen manifest ${hillhop_inventory_dir} ${HILLHOP_DATA_DIR}
  DEPENDS artgen ${hillhop_inventory_files} ${hillhop_car_records}
  COMMENT "Writing the asset manifest" VERBATIM)

add_custom_command(OUTPUT ${hillhop_art_cache}/pictures.stamp
  COMMAND artgen pictures ${hillhop_inventory_dir} ${HILLHOP_DATA_DIR} ${hillhop_art_cache}
  COMMAND ${CMAKE_COMMAND} -E touch ${hillhop_art_cache}/pictures.stamp
  DEPENDS artgen ${hillhop_inventory_files} ${hillhop_car_records}
  COMMENT "Drawing the pictures" VERBATIM)

add_custom_command(OUTPUT ${hillhop_art_cache}/skeletons.stamp
  COMMAND artgen skeletons ${hillhop_inventory_dir} ${HILLHOP_DATA_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${hillhop_art_cache}/skeletons.stamp
  DEPENDS artgen ${hillhop_inventory_files} ${hillhop_car_records}
  COMMENT "Writing the skeletal sprites" VERBATIM)

set(hillhop_asset_outputs ${HILLHOP_DATA_DIR}/assets.json ${hillhop_art_cache}/pictures.stamp
    ${hillhop_art_cache}/skeletons.stamp)

if(TARGET soundgen)
  add_custom_command(OUTPUT ${hillhop_art_cache}/sounds.stamp
    COMMAND soundgen ${hillhop_inventory_dir} ${HILLHOP_DATA_DIR} ${hillhop_art_cache}
    COMMAND ${CMAKE_COMMAND} -E touch ${hillhop_art_cache}/sounds.stamp
    DEPENDS soundgen ${hillhop_inventory_files}
    COMMENT "Synthesising the sounds" VERBATIM)
  list(APPEND hillhop_asset_outputs ${hillhop_art_cache}/sounds.stamp)
endif()

add_custom_target(data_assets DEPENDS ${hillhop_asset_outputs})
add_dependencies(hillhop_data data_assets)
