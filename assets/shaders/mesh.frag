uniform highp sampler2DShadow shadowMap;
uniform float texelStep;

in vec4 inShade;
in vec3 fromSun;
in vec3 shadowPoint;
out vec4 result;

float sunlight() {
#if defined(SOFT_SHADOWS)
  vec3 rising = vec3(texelStep, texelStep, 0.0) * 0.5, falling = vec3(texelStep, -texelStep, 0.0) * 0.5;
  return 0.25 * (texture(shadowMap, shadowPoint + rising) + texture(shadowMap, shadowPoint - rising) +
                 texture(shadowMap, shadowPoint + falling) + texture(shadowMap, shadowPoint - falling));
#elif defined(HARD_SHADOWS)
  return texture(shadowMap, shadowPoint);
#else
  return 1.0;
#endif
}

void main() { result = vec4(inShade.rgb + fromSun * sunlight(), inShade.a); }
