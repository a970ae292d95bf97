#pragma once

#include "platform/display/Stage.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace maid {

// The window the game asks the platform for.
struct WindowRequest {
    int width { 960 };
    int height { 540 };
    double frameRate { 24 };
    uint32_t background { 0x000000 };
    std::string title { "Quenmoor" };
    // Borderless over the whole display; the screens keep their size, centred.
    bool fullScreen { true };
};

// The program's entry: names the game to the platform, asks for the window and,
// once its stage exists, adds the one Main, which builds and wires the game.
class ApplicationMain {
public:
    static constexpr const char* COMPANY = "vorrelt games";
    static constexpr const char* FILE = "Quenmoor";
    static constexpr const char* PACKAGE = "net.vorrelt.maid.Quenmoor";
    static constexpr const char* VERSION = "0.1.0";
    static const WindowRequest WINDOW;

    using WindowReady = std::function<void(const std::shared_ptr<pf::display::Stage>&)>;
    // A platform backend: opens the window asked for, calls `onLoaded` once with
    // its stage, then runs the game's frames and events until the window closes.
    using OpenWindow = std::function<void(const WindowRequest&, const WindowReady& onLoaded)>;

    // A platform backend's message box, for a player who started the game from a desktop
    // launcher and sees no standard error; does nothing where no box can be shown.
    using ShowError = std::function<void(const std::string& title, const std::string& text)>;

    // Runs the game with the packaged assets of `assetFolder`, unless another copy is running
    // with the same saves; that refusal is also shown with `showError`, when given. An error
    // escaping start-up is printed on standard error as "Error : " and its text, and the
    // program fails. Where the saves folder cannot be locked at all, the game runs on without
    // writing its stores.
    static int main(
        const std::filesystem::path& assetFolder, const OpenWindow& openWindow, const ShowError& showError = {});

    // The window-ready callback: adds the one Main to the stage.
    static void onLoaded(const std::shared_ptr<pf::display::Stage>& stage);
};

} // namespace maid
