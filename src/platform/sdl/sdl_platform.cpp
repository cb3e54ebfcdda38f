#include "platform/sdl/sdl_platform.h"

#include <malloc.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <stdexcept>
#include <thread>

#include "platform/files.h"
#include "platform/sdl/quit_signal.h"
#include "platform/sdl/renderer_probe.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_graphics.h"
#include "platform/window_picture.h"
#include "platform/window_place.h"

namespace hearthward {
namespace {

using Clock = std::chrono::steady_clock;

constexpr glm::ivec2 kWindowSize{1280, 800};
constexpr glm::ivec2 kSmallestWindow{640, 400};

/// What a window manager's frame takes until it says what its frame takes: a title bar and thin edges.
constexpr FrameBorders kLikelyFrame{.top = 32, .left = 4, .bottom = 4, .right = 4};

/// How long a window manager has to say so: a couple of seconds.
constexpr int kFramesToLearnFrame = 120;

PlatformKind DetectKind() {
    const std::string_view name = SDL_GetPlatform();
    if (name == "Android") return PlatformKind::Android;
    if (name == "iOS") return PlatformKind::IPhone;
    if (name == "Mac OS X") return PlatformKind::MacOS;
    return name == "Windows" ? PlatformKind::Windows : PlatformKind::Linux;
}

Language DetectLanguage() {
    const SdlHandle<SDL_Locale, SDL_free> locales(SDL_GetPreferredLocales());
    const std::string_view code = locales && locales->language ? locales->language : "en";
    if (code == "fr") return Language::French;
    if (code == "de") return Language::German;
    if (code == "ru") return Language::Russian;
    return code == "en" ? Language::English : Language::Other;
}

std::string UserDataFolder(const std::string& title) {
    const SdlHandle<char, SDL_free> path(SDL_GetPrefPath("", title.c_str()));
    if (!path) return ".";
    const std::string withSeparator = path.get();
    return withSeparator.substr(0, withSeparator.size() - 1);
}

std::optional<Key> ToKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_o: return Key::O;
        case SDLK_s: return Key::S;
        default: return std::nullopt;
    }
}

/// What a change of the window does to its picture.
std::optional<WindowPicture::Change> PictureChange(Uint8 change) {
    using enum WindowPicture::Change;
    switch (change) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED: return Shown;
        case SDL_WINDOWEVENT_EXPOSED: return Exposed;
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MAXIMIZED: return Resized;
        default: return std::nullopt;
    }
}

/// Left to itself the C library learns to keep blocks of a picture's size when they are freed.
void HandPicturesBackWhenFreed() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

/// Keeps SDL running for as long as the platform lives.
struct SdlSession {
    SdlSession() {
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // `QuitSignal` has them.
        if (SDL_Init(SDL_INIT_VIDEO) != 0)
            throw std::runtime_error(std::string("no display: ") + SDL_GetError());

        // With no display SDL settles for a driver that shows nothing, and the game would run unseen.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
            SDL_Quit();
            throw std::runtime_error("no display to open a window on");
        }
    }
    SdlSession(const SdlSession&) = delete;
    ~SdlSession() { SDL_Quit(); }
};

using SdlWindow = SdlHandle<SDL_Window, SDL_DestroyWindow>;

/// The display's whole area, or the part of it that panels and docks leave free.
DesktopRect DisplayArea(int display, bool usable) {
    SDL_Rect area;
    const int failed =
        usable ? SDL_GetDisplayUsableBounds(display, &area) : SDL_GetDisplayBounds(display, &area);
    if (failed != 0) return {{0, 0}, kWindowSize};
    return {{area.x, area.y}, {area.w, area.h}};
}

DesktopRect WindowPlace(int display, const FrameBorders& frame) {
    return PlaceWindow(DisplayArea(display, true), frame, kWindowSize, kSmallestWindow);
}

void MoveWindow(SDL_Window& window, const DesktopRect& place) {
    SDL_SetWindowSize(&window, place.size.x, place.size.y);
    SDL_SetWindowPosition(&window, place.corner.x, place.corner.y);
}

SdlWindow OpenWindow(const SdlOptions& options) {
    const DesktopRect place = WindowPlace(0, kLikelyFrame);
    SdlWindow window(SDL_CreateWindow(options.title.c_str(), place.corner.x, place.corner.y, place.size.x,
                                      place.size.y,
                                      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (!window) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window.get(), kSmallestWindow.x, kSmallestWindow.y);
    std::string fault;
    const auto bytes = ReadFile(options.dataFolder + "/" + options.icon, fault);
    if (const auto icon = bytes ? DecodeImage(*bytes, fault) : std::nullopt) {
        SDL_SetWindowIcon(window.get(), ViewAsSurface(*icon).get());
    } else if (!options.icon.empty()) {
        spdlog::warn("Cannot load the picture {}: {}", options.icon, fault);
    }
    return window;
}

class SdlPlatform final : public Platform {
public:
    explicit SdlPlatform(const SdlOptions& options)
        : window(OpenWindow(options)), graphics(CreateSdlGraphics(*window, probe)) {
        info = {.kind = DetectKind(),
                .language = DetectLanguage(),
                .dataFolder = options.dataFolder,
                .persistentFolder = options.persistentFolder,
                .version = options.version,
                .seed = std::random_device{}()};
        if (info.persistentFolder.empty()) info.persistentFolder = UserDataFolder(options.title);
        SDL_ShowWindow(window.get());
        SDL_EnableScreenSaver();
    }

    const PlatformInfo& Info() const override { return info; }
    Graphics& GetGraphics() override { return *graphics; }
    Audio& GetAudio() override { return audio; }

    double WaitForFrame() override {
        std::this_thread::sleep_until(nextFrame);
        const Clock::time_point now = Clock::now();
        nextFrame = std::max(nextFrame + framePeriod, now);  // A late frame is not made up for.
        return std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count();
    }

    void SetTargetFrameRate(int framesPerSecond) override {
        framePeriod = Clock::duration(std::chrono::seconds(1)) / std::max(1, framesPerSecond);
    }

    std::vector<InputEvent> PollInput() override {
        std::vector<InputEvent> events;
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_WINDOWEVENT) {
                if (const auto change = PictureChange(event.window.event)) windowPicture.Note(*change);
            }
            if (auto translated = Translate(event)) events.push_back(std::move(*translated));
        }
        if (quitSignal.Take()) events.emplace_back(QuitEvent{});
        if (windowPicture.TakeFrame()) graphics->ForgetPicture();
        if (framesToLearnFrame > 0) LearnFrame();
        return events;
    }

    bool IsVisible() const override {
        return !(SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
    }

    void SetFullscreen(bool fullscreen) override {
        if (fullscreen == IsFullscreen()) return;
        // Without a window manager nobody else would make the window as large as the display, while SDL
        // would report the display's size and have the game laid out for a screen that is not there.
        if (fullscreen) MoveWindow(*window, DisplayArea(Display(), false));
        SDL_SetWindowFullscreen(window.get(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        if (fullscreen) return;
        // The window manager puts back its frame a little later, and SDL allows for a frame only once it
        // knows it.
        MoveWindow(*window, WindowPlace(Display(), frame));
        framesToLearnFrame = kFramesToLearnFrame;
    }

    void SetCursor(const Image* picture) override {
        cursor.reset(picture ? SDL_CreateColorCursor(ViewAsSurface(*picture).get(), 0, 0) : nullptr);
        SDL_SetCursor(cursor ? cursor.get() : SDL_GetDefaultCursor());
    }

    void KeepScreenAwake() override { SDL_DisableScreenSaver(); }

    void OpenUrl(const std::string& url) override {
        if (SDL_OpenURL(url.c_str()) != 0) spdlog::warn("Cannot open {}: {}", url, SDL_GetError());
    }

private:
    bool IsFullscreen() const { return (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN) != 0; }

    int Display() const { return std::max(0, SDL_GetWindowDisplayIndex(window.get())); }

    /// A window manager tells the size of its frame a little after the window shows as a window, which is
    /// then placed again with it.
    void LearnFrame() {
        if (IsFullscreen()) return;
        FrameBorders framed;
        SDL_GetWindowBordersSize(window.get(), &framed.top, &framed.left, &framed.bottom, &framed.right);
        const bool isFramed = framed.top != 0 || framed.left != 0 || framed.bottom != 0 || framed.right != 0;
        // Where nothing is told for long, there is no frame, nor perhaps anybody to draw one.
        if (!isFramed && --framesToLearnFrame > 0) return;
        framesToLearnFrame = 0;
        frame = framed;
        MoveWindow(*window, WindowPlace(Display(), frame));
    }

    std::optional<InputEvent> Translate(const SDL_Event& event) const {
        using enum PointerEvent::Kind;
        switch (event.type) {
            case SDL_QUIT: return QuitEvent{};
            case SDL_MOUSEMOTION: return PointerAt(Moved, event.motion.x, event.motion.y);
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
                return PointerAt(event.button.state == SDL_PRESSED ? Pressed : Released, event.button.x,
                                 event.button.y);
            case SDL_MOUSEWHEEL: return WheelEvent{event.wheel.preciseY};
            case SDL_FINGERDOWN: return TouchOf(TouchPhase::Began, event.tfinger);
            case SDL_FINGERMOTION: return TouchOf(TouchPhase::Moved, event.tfinger);
            case SDL_FINGERUP: return TouchOf(TouchPhase::Ended, event.tfinger);
            case SDL_TEXTINPUT: return TypingEvent{event.text.text};
            case SDL_KEYDOWN:
                // Holding a key erases on, but confirms or takes a picture only once.
                if (event.key.repeat != 0 && event.key.keysym.sym != SDLK_BACKSPACE) return std::nullopt;
                if (const auto key = ToKey(event.key.keysym.sym)) return KeyEvent{*key};
                return std::nullopt;
            default: return std::nullopt;
        }
    }

    /// From a fraction of the window, measured from its top left corner.
    glm::vec2 ToScreen(glm::vec2 fraction) const {
        return glm::vec2(fraction.x, 1 - fraction.y) * glm::vec2(graphics->ScreenSize());
    }

    PointerEvent PointerAt(PointerEvent::Kind kind, int x, int y) const {
        glm::ivec2 windowSize;
        SDL_GetWindowSize(window.get(), &windowSize.x, &windowSize.y);
        return {kind, ToScreen(glm::vec2(x, y) / glm::vec2(windowSize))};
    }

    TouchEvent TouchOf(TouchPhase phase, const SDL_TouchFingerEvent& finger) const {
        return {static_cast<int>(finger.fingerId), phase, ToScreen({finger.x, finger.y})};
    }

    RendererProbe probe;  // Before SDL starts.
    QuitSignal quitSignal;
    SdlSession session;
    SdlWindow window;
    std::unique_ptr<Graphics> graphics;
    SdlAudio audio;
    SdlHandle<SDL_Cursor, SDL_FreeCursor> cursor;
    WindowPicture windowPicture;
    FrameBorders frame = kLikelyFrame;
    int framesToLearnFrame = kFramesToLearnFrame;
    PlatformInfo info;
    Clock::duration framePeriod = Clock::duration(std::chrono::seconds(1)) / 60;
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point nextFrame = lastFrame;
};

}  // namespace

std::unique_ptr<Platform> CreateSdlPlatform(const SdlOptions& options) {
    HandPicturesBackWhenFreed();
    return std::make_unique<SdlPlatform>(options);
}

}  // namespace hearthward
