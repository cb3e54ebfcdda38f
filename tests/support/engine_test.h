#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "platform/headless/headless_platform.h"

namespace hearthward {

/// A running headless engine, with a data folder and a save folder of its own.
/// A test fails if an error is logged that it has not claimed with `TakeLogged`.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Ends the game and starts another on the same folders, with whatever `info` now says.
    void Restart();

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);

    /// False if it has not come true within the time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 60);

    /// False if the scene has not taken over within 20 s on the clock: its pages are decoded on other
    /// threads, which take the real time that they take, however fast the frames go by.
    [[nodiscard]] bool RunUntilActive(const std::string& scene);

    /// Where an object's collider (or else its origin) is on the screen.
    static Vec2 ScreenPosition(const SceneObject& object);

    /// Clicks through the input layer, so whatever is in the way gets the click. Runs one frame.
    void Click(const SceneObject& object);
    void Click(Vec2 screenPosition);

    /// The data folder starts out as the shipped one; these change it for this test alone.
    void WriteData(const std::string& relativePath, std::string_view contents);
    void RemoveData(const std::string& relativePath);

    /// How many lines of the log contain `text`. They are taken out of it.
    int TakeLogged(std::string_view text);

    /// Draws the present frame to a PNG file, for looking at while working on a scene.
    static void Screenshot(const std::string& path);

    PlatformInfo info;
    std::unique_ptr<HeadlessPlatform> platform;
    std::unique_ptr<Engine> engine;

private:
    class LogSink;

    /// Replaces linked folders on the way to the path by real ones, and removes what is at the path.
    std::string ClearDataPath(const std::string& relativePath);

    std::string folder;
    std::shared_ptr<LogSink> log;
};

}  // namespace hearthward
