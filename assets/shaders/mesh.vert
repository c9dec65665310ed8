// All lighting is worked out here, per vertex, so that a pixel only has to choose between sun and shade.

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 finish;
layout(location = 4) in mat3x4 toWorld;
layout(location = 7) in vec4 paint;

uniform mat4 toClip;
uniform mat4 toShadowMap;
uniform float texelSize;
uniform vec3 eye;
uniform vec3 toSun;
uniform vec3 sunColor;
uniform vec3 skyColor;
uniform vec3 groundColor;

out vec4 inShade;
out vec3 fromSun;
out vec3 shadowPoint;

const float kHighlight = 0.3;
const float kSkyReflection = 0.22;

vec3 worldNormal() {
  // By cofactors, which hold under any scale.
  vec3 x = toWorld[0].xyz, y = toWorld[1].xyz, z = toWorld[2].xyz;
  vec3 turned = normal * mat3(cross(y, z), cross(z, x), cross(x, y));
  return normalize(dot(x, cross(y, z)) < 0.0 ? -turned : turned);
}

void main() {
  vec3 world = vec4(position, 1.0) * toWorld;
  vec3 n = worldNormal();
  vec3 toEye = normalize(eye - world);
  vec3 base = color.rgb + paint.rgb * color.a;
  float gloss = finish.x, glow = finish.y;
  float sunward = max(dot(n, toSun), 0.0);
  // Slanting light is lifted, which keeps walls bright.
  sunward *= 1.5 - 0.5 * sunward;

  float highlight = max(dot(n, normalize(toSun + toEye)), 0.0);
  highlight *= highlight;
  highlight *= highlight;
  highlight *= highlight * highlight;
  float grazing = 1.0 - max(dot(n, toEye), 0.0);
  vec3 ambient = mix(groundColor, skyColor, n.y * 0.5 + 0.5);
  vec3 reflected = skyColor * gloss * kSkyReflection * grazing * grazing * clamp(n.y + 0.6, 0.0, 1.0);

  inShade = vec4(mix(base * ambient + reflected, base, glow), 1.0) * paint.a;
  fromSun = (base * sunColor * sunward + highlight * gloss * kHighlight) * (1.0 - glow) * paint.a;
  // Looked up a little above the surface, which keeps it out of its own shadow.
  shadowPoint = (toShadowMap * vec4(world + n * texelSize, 1.0)).xyz * 0.5 + 0.5;
  gl_Position = toClip * vec4(world, 1.0);
}
