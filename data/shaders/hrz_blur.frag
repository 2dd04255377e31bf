#version 330 core
// A horizontal blur for the sliding screen transition. blur_lvl is how many texels the blur
// reaches to either side (0: sharp); pixel_size is one texel's width in texture coordinates.
// The taps are weighted by a tent, so the blur has no hard edge at its reach.
in vec4 v_colour;
in vec2 v_texcoord;
uniform sampler2D u_texture;
uniform float blur_lvl;
uniform float pixel_size;
out vec4 out_colour;

const int kTaps = 12;

void main() {
  float centre = float(kTaps + 1);
  vec4 sum = texture(u_texture, v_texcoord) * centre;
  float total = centre;
  for (int i = 1; i <= kTaps; ++i) {
    float weight = float(kTaps + 1 - i);
    vec2 step = vec2(float(i) / float(kTaps) * blur_lvl * pixel_size, 0.0);
    sum += (texture(u_texture, v_texcoord + step) + texture(u_texture, v_texcoord - step)) * weight;
    total += 2.0 * weight;
  }
  out_colour = v_colour * (sum / total);
}
