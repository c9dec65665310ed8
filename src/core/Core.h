// Everything that the source file of a screen or a scene object usually needs. Headers should include only what they
// use.
#pragma once

#include "core/EventMgr.h"
#include "core/ManualCache.h"
#include "core/MyBehaviourExt.h"
#include "core/MyUtils.h"
#include "core/PQDC.h"
#include "core/ResMgr.h"
#include "core/SceneMgr.h"
#include "core/SceneRoot.h"
#include "core/SoundMgr.h"
#include "core/ToastUtils.h"
#include "core/UIExtend.h"
#include "engine/Engine.h"
#include "host/DontDestroy.h"
#include "host/MyPlatformUtils.h"
#include "host/ZRReport.h"
#include "save/DataMgr.h"
#include "save/MyTimeUtils.h"
