// A row of the task window (ui/tasks/TaskRow): the task's progress, and a button that claims it or, until it is
// complete, plays a video towards it.
#pragma once

#include <span>

#include "engine/scene/Node.h"
#include "save/TaskSO.h"

namespace Quarvel {

class Slider;
class Text;

class TaskItem : public Component {
 protected:
  void Bind(Fields& fields) override;
  void OnFirstFrame() override;

  virtual std::span<const TaskSO> Catalogue() const = 0;
  /// By task id; the last serves every higher id.
  virtual std::span<const char* const> VideoReasons() const = 0;
  virtual int Prize() const = 0;
  virtual int Progress() const = 0;
  virtual bool Claimed() const = 0;
  /// Marks the task as claimed, and pays.
  virtual void Pay() = 0;
  /// A video has been watched. Says whether that finishes the task.
  virtual bool CountVideo() = 0;
  virtual void Draw() const;

  TaskSO m_TaskSO;

 private:
  void Btn_Video();
  void Claim();

  Handle<Text> m_lbExp;
  Handle<Slider> m_imgJd;
  Handle<Text> m_lbJd;
  Handle<Node> m_objBtnClaim;
  Handle<Node> m_objBtnVideo;
  Handle<Node> m_objClaimed;
  Handle<Text> m_lbDesc;
};

}  // namespace Quarvel
