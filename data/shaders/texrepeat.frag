#version 330 core
// The picture repeats over coordinates outside 0..1: a ground's u and v grow with the map
// position and a road's u along the road. fract() keeps the repeat whatever the texture's own
// wrap mode, and the derivatives of the unwrapped coordinates keep the seam free of a mip jump.
in vec4 v_colour;
in vec2 v_texcoord;
uniform sampler2D u_texture;
out vec4 out_colour;
void main() {
  vec2 uv = fract(v_texcoord);
  out_colour = v_colour * textureGrad(u_texture, uv, dFdx(v_texcoord), dFdy(v_texcoord));
}
