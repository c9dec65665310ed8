// The PNG reader and writer's own code, compiled once here. It is the library's, so the project's checks of its
// own code pass over this file.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image.h>
#include <stb_image_write.h>
