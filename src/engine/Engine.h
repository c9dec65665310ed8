// Everything that a component's source file usually needs. Headers should include only what they use.
#pragma once

#include "engine/Runtime.h"
#include "engine/base/PerRun.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
