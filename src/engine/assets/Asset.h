// The kinds of thing that are loaded by address. Assets never change once loaded, and are shared by all their users.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/Element.h"
#include "engine/base/Math.h"

namespace Quarvel {

struct Asset {
  virtual ~Asset() = default;
  std::string address;
};

template <class T>
using Ref = std::shared_ptr<const T>;

/// An XML file whose top element is <node>: a scene, a screen or a scene object. See `Instantiate`.
struct Template : Asset {
  Element root;
};

/// An XML file whose top element is <model>: shapes that the renderer merges into one mesh.
struct Model : Asset {
  Element root;
};

/// An XML file holding one <material color="..."/>: the colour that a model's "paint" shapes take.
struct Material : Asset {
  Color color;
};

/// A PNG picture. A running renderer reads its pixels on a thread of its own as soon as it is loaded.
struct Sprite : Asset {
  static constexpr float kPixelsPerUnit = 2;

  std::filesystem::path file;
  Vec2 size{0};  ///< In canvas units.
};

/// A WAV file. Its samples are read when it is first played.
struct AudioClip : Asset {
  std::filesystem::path file;
};

}  // namespace Quarvel
