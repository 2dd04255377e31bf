#version 330 core
// A flat fill of the drawing colour in the picture's shape: the glow around a suggested
// language button.
in vec4 v_colour;
in vec2 v_texcoord;
uniform sampler2D u_texture;
out vec4 out_colour;

void main() {
  out_colour = vec4(v_colour.rgb, v_colour.a * texture(u_texture, v_texcoord).a);
}
