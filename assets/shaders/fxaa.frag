// Smooths stair steps by blurring each pixel along the edge that runs through it.

uniform sampler2D picture;
uniform vec2 pixel;
out vec4 result;

const vec3 kBrightness = vec3(0.3, 0.59, 0.11);
const float kFaintestEdge = 0.01;
const float kLongestStep = 4.0;

float brightnessAt(vec2 uv) { return dot(texture(picture, uv).rgb, kBrightness); }

vec4 pairAt(vec2 uv, vec2 offset) { return (texture(picture, uv + offset) + texture(picture, uv - offset)) * 0.5; }

void main() {
  vec2 uv = gl_FragCoord.xy * pixel;
  float rising = brightnessAt(uv + pixel * 0.5) - brightnessAt(uv - pixel * 0.5);
  float falling = brightnessAt(uv + pixel * vec2(0.5, -0.5)) - brightnessAt(uv + pixel * vec2(-0.5, 0.5));
  vec2 along = vec2(falling - rising, falling + rising);
  // The more nearly level or upright an edge is, the longer its steps are.
  along /= min(abs(along.x), abs(along.y)) + max(length(along) / kLongestStep, kFaintestEdge);
  result = (pairAt(uv, along * pixel * 0.2) + pairAt(uv, along * pixel * 0.6)) * 0.5;
}
