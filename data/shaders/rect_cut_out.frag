#version 330 core
// Draws only inside one rectangle of the room: v_rect is (left, top, right, bottom) in the
// coordinates the picture is drawn in (room pixels), so a claw toy never shows over the
// machine's frame.
in vec4 v_colour;
in vec2 v_texcoord;
in vec2 v_position;
uniform sampler2D u_texture;
uniform vec4 v_rect;
out vec4 out_colour;

void main() {
  if (v_position.x < v_rect.x || v_position.y < v_rect.y || v_position.x > v_rect.z || v_position.y > v_rect.w)
    discard;
  out_colour = v_colour * texture(u_texture, v_texcoord);
}
