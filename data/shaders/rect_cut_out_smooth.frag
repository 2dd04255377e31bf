#version 330 core
// Draws only inside one rectangle of the room and fades out over f_border pixels toward its
// edges: v_rect is (left, top, right, bottom) in the coordinates the picture is drawn in, so
// the birth-year wheel's rows melt away above and below its window.
in vec4 v_colour;
in vec2 v_texcoord;
in vec2 v_position;
uniform sampler2D u_texture;
uniform vec4 v_rect;
uniform float f_border;
out vec4 out_colour;

void main() {
  float inside = min(min(v_position.x - v_rect.x, v_rect.z - v_position.x),
                     min(v_position.y - v_rect.y, v_rect.w - v_position.y));
  if (inside < 0.0) discard;
  float fade = f_border > 0.0 ? clamp(inside / f_border, 0.0, 1.0) : 1.0;
  vec4 c = v_colour * texture(u_texture, v_texcoord);
  out_colour = vec4(c.rgb, c.a * fade);
}
