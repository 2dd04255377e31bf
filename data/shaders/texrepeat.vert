#version 330 core
// Terrain meshes: absolute map positions through the view's matrix, vertex colours and the
// texture coordinates the level builder laid (they grow with the map position).
in vec2 in_Position;
in vec4 in_Colour;
in vec2 in_TextureCoord;
uniform mat4 u_matrix;
out vec4 v_colour;
out vec2 v_texcoord;
void main() {
  gl_Position = u_matrix * vec4(in_Position, 0.0, 1.0);
  v_colour = in_Colour;
  v_texcoord = in_TextureCoord;
}
