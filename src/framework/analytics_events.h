#pragma once

#include <string_view>

/// The moments at which the game would report its use. It reports nothing: this is the one place to
/// change for a publisher who wants it to.
namespace hearthward::AnalyticsEvents {

inline constexpr const char* m_StartGame = "Start Game";
inline constexpr const char* m_LevelStars = "Level - Stars: ";
inline constexpr const char* m_RestartLevel = "Restart Level: ";
inline constexpr const char* m_PlayingOnLevel = "Playing On Level: ";
inline constexpr const char* m_ZoomUsed = "Zoom Used";

inline void SendEvent(std::string_view /*eventName*/) {}

}  // namespace hearthward::AnalyticsEvents
