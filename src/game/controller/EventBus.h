#pragma once

#include "game/core/Signal.h"

#include <array>

namespace maid {

// The application's message vocabulary: screens, components, keys and controllers
// talk through these signals without holding references to each other.
struct EventBus {
    static Signal requestNextScreen;
    static Signal requestLastScreen;
    static Signal requestIntroScreen;
    static Signal requestSelectCharacterScreen;
    static Signal requestLoadGameScreen;
    static Signal requestContinueScreen;
    static Signal requestVariationsScreen;
    static Signal requestSaveGameScreen;
    static Signal requestSettingsScreen;
    static Signal requestShieldSelectScreen;
    static Signal requestHiringScreen;
    static Signal requestGamePause;
    static Signal requestExit;
    static Signal requestPersonalityScreen;
    static Signal requestEstateScreen;
    static Signal requestMapScreen;
    static Signal requestMaidListScreen;
    static Signal requestMessageShow;
    static Signal requestHireMaid;
    static Signal requestFireMaid;
    static Signal maidHired;
    static Signal maidFired;
    static Signal hiringChanged;
    static Signal requestTransferMaidToCurrentEstate;
    static Signal requestNewGame;
    static Signal requestSettingsSave;
    static Signal requestAutoSave;
    static Signal requestSaveInSlot;
    static Signal requestLoadSaveGame;
    static Signal requestClearAllSaves;
    static Signal saveSettingsComplete;
    static Signal saveGameDataComplete;
    static Signal loadGameDataComplete;
    static Signal loadGameSettingsComplete;
    static Signal newGameStarted;
    static Signal activeGameChanged;
    static Signal changeDisplayOfDebugInfo;
    static Signal changeDisplayScaling;
    static Signal keyUp;
    static Signal requestGlobalKeyHandle;
    static Signal playTimeChanged;
    static Signal requestAssetExportScripts;
    static Signal requestOutputSaveGame;
    static Signal requestNormalTime;
    static Signal requestFreezeTime;
    static Signal timeAdvanced;
    static Signal dayChange;
    static Signal weekChange;
    static Signal monthChange;
    static Signal yearChange;
    static Signal maidUITaskCompleted;
    static Signal requestScreenColourChange;
    static Signal requestMonthlyTaskTotalRefresh;
    static Signal requestPurchaseEstateAt;

    // Every signal, in declaration order.
    static std::array<Signal*, 54> all();
    // Drops every listener; tests use it to start from a quiet bus.
    static void removeAllListeners();
};

} // namespace maid
