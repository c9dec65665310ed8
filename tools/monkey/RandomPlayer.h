// A player who does anything at all, in any order, at any moment: taps what is on screen and what is not, double
// taps, drags, pinches, walks out of videos, and meets stray host messages, resizes, restarts and changed dates.
// Every choice comes from one seed, so a run that fails plays again the same way from it.
//
// After every action the save must hold: no error logged, coins never below zero, level and medals never lower than
// before. Now and then, and at the end, a level must be within reach again by pointer.
#pragma once

#include <deque>
#include <set>

#include "drive/Driver.h"
#include "monkey/Saves.h"

namespace Quarvel::Monkey {

struct RunReport {
  int actions = 0;
  int restarts = 0;
  int levelsGained = 0;
  int medalsGained = 0;
  /// The most steps that the way back to a level took.
  int longestWayBack = 0;
  std::set<std::string> screensSeen;
  std::set<std::string> scenesSeen;
};

class RandomPlayer {
 public:
  struct Settings {
    SaveKind save = SaveKind::New;
    std::uint64_t seed = 1;
    int actions = 1000;
    /// Actions between the checks that a level is within reach.
    int reachEvery = 2500;
    /// Prints every action to standard error.
    bool trace = false;
    /// Where the save lies; it is written afresh.
    std::filesystem::path folder;
  };

  explicit RandomPlayer(Settings settings);
  ~RandomPlayer();

  /// Throws a std::runtime_error that says how to replay the run, and what it did last.
  RunReport Run();

  /// The command that plays this run again.
  static std::string ReplayCommand(const Settings& settings);

 private:
  struct Watch;

  /// Closes the game that runs, if any, and opens it again on the same save, `awayMs` later.
  void Launch(std::int64_t awayMs = 0);
  void Act();
  void PressSomething();
  void SwipeACar();
  void DoubleTap(Vec2 point);
  void SendStrayMessage();
  void Resize();
  void Restart();
  void ChangeDate();
  void AnswerVideo();
  void Check();
  void ReachALevel();
  [[noreturn]] void Fail(const std::string& what) const;

  Vec2 AnyPoint();
  void Note(std::string action);

  Settings m_settings;
  Random m_random;
  std::int64_t m_localMs;
  std::optional<Driver> m_driver;
  std::unique_ptr<Watch> m_watch;
  RunReport m_report;
  std::int64_t m_startLevel = 0;
  std::int64_t m_startMedals = 0;
  std::int64_t m_level = 0;
  std::int64_t m_medals = 0;
  std::deque<std::string> m_recent;
};

}  // namespace Quarvel::Monkey
