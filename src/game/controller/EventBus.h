/*
 * Declares the event bus as a struct of static Signal members generated from one X-macro list.
 * MAID_EVENT_BUS_SIGNALS takes another macro X and applies it to each signal name in order. This
 * header expands it into the member declarations and, by turning each entry into "+1", into
 * SIGNAL_COUNT, which sizes all()'s array at compile time. The source file expands the same list
 * for the definitions and for all()'s addresses, so adding a name to the list adds the signal
 * everywhere. The trailing comment line ends the last backslash continuation, so every entry can
 * carry one.
 */
#pragma once

#include "game/core/Signal.h"

#include <array>
#include <cstddef>

// Every signal of the bus, in declaration order: the one list that declares them, defines
// them and makes all(), so no signal can be left out of any of them.
#define MAID_EVENT_BUS_SIGNALS(X)                                                                                      \
    X(requestNextScreen)                                                                                               \
    X(requestLastScreen)                                                                                               \
    X(requestIntroScreen)                                                                                              \
    X(requestSelectCharacterScreen)                                                                                    \
    X(requestLoadGameScreen)                                                                                           \
    X(requestContinueScreen)                                                                                           \
    X(requestVariationsScreen)                                                                                         \
    X(requestSaveGameScreen)                                                                                           \
    X(requestSettingsScreen)                                                                                           \
    X(requestShieldSelectScreen)                                                                                       \
    X(requestHiringScreen)                                                                                             \
    X(requestGamePause)                                                                                                \
    X(requestExit)                                                                                                     \
    X(requestPersonalityScreen)                                                                                        \
    X(requestEstateScreen)                                                                                             \
    X(requestMapScreen)                                                                                                \
    X(requestMaidListScreen)                                                                                           \
    X(requestMessageShow)                                                                                              \
    X(requestHireMaid)                                                                                                 \
    X(requestFireMaid)                                                                                                 \
    X(maidHired)                                                                                                       \
    X(maidFired)                                                                                                       \
    X(hiringChanged)                                                                                                   \
    X(requestTransferMaidToCurrentEstate)                                                                              \
    X(requestNewGame)                                                                                                  \
    X(requestSettingsSave)                                                                                             \
    X(requestAutoSave)                                                                                                 \
    X(requestSaveInSlot)                                                                                               \
    X(requestLoadSaveGame)                                                                                             \
    X(requestClearAllSaves)                                                                                            \
    X(saveSettingsComplete)                                                                                            \
    X(saveGameDataComplete)                                                                                            \
    X(loadGameDataComplete)                                                                                            \
    X(loadGameSettingsComplete)                                                                                        \
    X(newGameStarted)                                                                                                  \
    X(activeGameChanged)                                                                                               \
    X(changeDisplayOfDebugInfo)                                                                                        \
    X(changeDisplayScaling)                                                                                            \
    X(keyUp)                                                                                                           \
    X(requestGlobalKeyHandle)                                                                                          \
    X(playTimeChanged)                                                                                                 \
    X(requestAssetExportScripts)                                                                                       \
    X(requestOutputSaveGame)                                                                                           \
    X(requestNormalTime)                                                                                               \
    X(requestFreezeTime)                                                                                               \
    X(timeAdvanced)                                                                                                    \
    X(dayChange)                                                                                                       \
    X(weekChange)                                                                                                      \
    X(monthChange)                                                                                                     \
    X(yearChange)                                                                                                      \
    X(maidUITaskCompleted)                                                                                             \
    X(requestScreenColourChange)                                                                                       \
    X(requestMonthlyTaskTotalRefresh)                                                                                  \
    X(requestPurchaseEstateAt)                                                                                         \
    /* end of the list */

namespace maid {

// The application's message vocabulary: screens, components, keys and controllers
// talk through these signals without holding references to each other.
struct EventBus {
// Each signal is a static member shared by the whole program. Its listeners stay attached until
// removed, which is why removeAllListeners exists. In the shown controllers, activeGameChanged
// feeds ActiveGameController, monthChange becomes requestAutoSave, and dayChange, timeAdvanced,
// hiringChanged and requestMonthlyTaskTotalRefresh drive EstateTaskController. SIGNAL_COUNT
// expands to 0 followed by one "+1" per entry, 54 here. Each helper macro is undefined right after
// use so its name can be reused.
#define MAID_DECLARE_SIGNAL(name) static Signal name;
    MAID_EVENT_BUS_SIGNALS(MAID_DECLARE_SIGNAL)
#undef MAID_DECLARE_SIGNAL

#define MAID_COUNT_SIGNAL(name) +1
    static constexpr std::size_t SIGNAL_COUNT = 0 MAID_EVENT_BUS_SIGNALS(MAID_COUNT_SIGNAL);
#undef MAID_COUNT_SIGNAL

    // Every signal, in declaration order.
    static std::array<Signal*, SIGNAL_COUNT> all();
    // Drops every listener; tests use it to start from a quiet bus.
    static void removeAllListeners();
};

} // namespace maid
