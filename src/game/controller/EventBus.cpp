#include "game/controller/EventBus.h"

namespace maid {

Signal EventBus::requestNextScreen;
Signal EventBus::requestLastScreen;
Signal EventBus::requestIntroScreen;
Signal EventBus::requestSelectCharacterScreen;
Signal EventBus::requestLoadGameScreen;
Signal EventBus::requestContinueScreen;
Signal EventBus::requestVariationsScreen;
Signal EventBus::requestSaveGameScreen;
Signal EventBus::requestSettingsScreen;
Signal EventBus::requestShieldSelectScreen;
Signal EventBus::requestHiringScreen;
Signal EventBus::requestGamePause;
Signal EventBus::requestExit;
Signal EventBus::requestPersonalityScreen;
Signal EventBus::requestEstateScreen;
Signal EventBus::requestMapScreen;
Signal EventBus::requestMaidListScreen;
Signal EventBus::requestMessageShow;
Signal EventBus::requestHireMaid;
Signal EventBus::requestFireMaid;
Signal EventBus::maidHired;
Signal EventBus::maidFired;
Signal EventBus::hiringChanged;
Signal EventBus::requestTransferMaidToCurrentEstate;
Signal EventBus::requestNewGame;
Signal EventBus::requestSettingsSave;
Signal EventBus::requestAutoSave;
Signal EventBus::requestSaveInSlot;
Signal EventBus::requestLoadSaveGame;
Signal EventBus::requestClearAllSaves;
Signal EventBus::saveSettingsComplete;
Signal EventBus::saveGameDataComplete;
Signal EventBus::loadGameDataComplete;
Signal EventBus::loadGameSettingsComplete;
Signal EventBus::newGameStarted;
Signal EventBus::activeGameChanged;
Signal EventBus::changeDisplayOfDebugInfo;
Signal EventBus::changeDisplayScaling;
Signal EventBus::keyUp;
Signal EventBus::requestGlobalKeyHandle;
Signal EventBus::playTimeChanged;
Signal EventBus::requestAssetExportScripts;
Signal EventBus::requestOutputSaveGame;
Signal EventBus::requestNormalTime;
Signal EventBus::requestFreezeTime;
Signal EventBus::timeAdvanced;
Signal EventBus::dayChange;
Signal EventBus::weekChange;
Signal EventBus::monthChange;
Signal EventBus::yearChange;
Signal EventBus::maidUITaskCompleted;
Signal EventBus::requestScreenColourChange;
Signal EventBus::requestMonthlyTaskTotalRefresh;
Signal EventBus::requestPurchaseEstateAt;

std::array<Signal*, 54> EventBus::all()
{
    return {
        &requestNextScreen,
        &requestLastScreen,
        &requestIntroScreen,
        &requestSelectCharacterScreen,
        &requestLoadGameScreen,
        &requestContinueScreen,
        &requestVariationsScreen,
        &requestSaveGameScreen,
        &requestSettingsScreen,
        &requestShieldSelectScreen,
        &requestHiringScreen,
        &requestGamePause,
        &requestExit,
        &requestPersonalityScreen,
        &requestEstateScreen,
        &requestMapScreen,
        &requestMaidListScreen,
        &requestMessageShow,
        &requestHireMaid,
        &requestFireMaid,
        &maidHired,
        &maidFired,
        &hiringChanged,
        &requestTransferMaidToCurrentEstate,
        &requestNewGame,
        &requestSettingsSave,
        &requestAutoSave,
        &requestSaveInSlot,
        &requestLoadSaveGame,
        &requestClearAllSaves,
        &saveSettingsComplete,
        &saveGameDataComplete,
        &loadGameDataComplete,
        &loadGameSettingsComplete,
        &newGameStarted,
        &activeGameChanged,
        &changeDisplayOfDebugInfo,
        &changeDisplayScaling,
        &keyUp,
        &requestGlobalKeyHandle,
        &playTimeChanged,
        &requestAssetExportScripts,
        &requestOutputSaveGame,
        &requestNormalTime,
        &requestFreezeTime,
        &timeAdvanced,
        &dayChange,
        &weekChange,
        &monthChange,
        &yearChange,
        &maidUITaskCompleted,
        &requestScreenColourChange,
        &requestMonthlyTaskTotalRefresh,
        &requestPurchaseEstateAt,
    };
}

void EventBus::removeAllListeners()
{
    for (Signal* signal : all())
        signal->removeAll();
}

} // namespace maid
