#version 330 core
// The picture in greys by its luminance, then tinted: a language button whose pack cannot
// be fetched without the network.
in vec4 v_colour;
in vec2 v_texcoord;
uniform sampler2D u_texture;
out vec4 out_colour;

void main() {
  vec4 texel = texture(u_texture, v_texcoord);
  float grey = dot(texel.rgb, vec3(0.299, 0.587, 0.114));
  out_colour = v_colour * vec4(vec3(grey), texel.a);
}
