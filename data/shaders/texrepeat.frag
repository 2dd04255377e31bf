#version 330 core
// The picture repeats over coordinates outside 0..1: a ground's u and v grow with the map
// position and a road's u along the road. The terrain's textures wrap by repeating, so the
// coordinates are taken as they are.
in vec4 v_colour;
in vec2 v_texcoord;
uniform sampler2D u_texture;
out vec4 out_colour;
void main() { out_colour = v_colour * texture(u_texture, v_texcoord); }
