/*
 * Holds the list of sound keys and turns it into the audio manager's two lookup tables. fill()
 * walks the list once and gives each key a row in both tables, with no clip yet. PlayFX and
 * PlayBGMusic search those rows later and fill in the clip the first time a key is played. Until
 * fill() has run, both searches find nothing and return without a sound or a log message.
 */
#include "core/audio/QSoundTables.h"

#include "core/audio/QAudioManager.h"

// The list is a function-local static, built on the first call and kept until the program ends, so
// the returned reference stays valid and fill() can call this repeatedly without rebuilding it.
const std::vector<std::string>& QSoundTables::keys() {
    // The count-down's two keys, then the games' keys in name order.
    static const std::vector<std::string> k{
    "Controller_Count", "Controller_Go", "Q11_CardFlipSound", "Q11_CorrectAnswerSound",
    "Q11_LevelCompleteSound", "Q11_WrongAnswerSound", "Q14_ButtonClick", "Q14_Correct", "Q14_Fail",
    "Q14_GameOver", "Q14_Tap", "Q14_TransitionEntry", "Q14_TransitionExit", "Q14_Win", "Q14_Wrong",
    "Q16_AmbientSound", "Q17_BirdSounds", "Q17_CorrectAnswerSound", "Q17_WrongAnswerSound", "Q1_AMBIANCE",
    "Q1_BOAT_DOCKING", "Q1_BOAT_LEAVING", "Q1_BOAT_MOVING", "Q1_FAIL", "Q1_SHOW_TASK", "Q1_SUCCESS",
    "Q21_Correct", "Q21_Explosion", "Q21_LevelDown", "Q21_LevelUp", "Q21_Loco", "Q21_Wrong", "Q27_Fail",
    "Q27_Success", "Q27_Walk", "Q31_AlienArriving", "Q31_AlienCountdownWarning", "Q31_AlienOrderFailed",
    "Q31_AlienOrderOpening", "Q31_BurgerReady", "Q31_DraggingFinished", "Q31_DrinkFilling", "Q31_DrinkReady",
    "Q31_GrillSound", "Q31_MakeButtonClicked", "Q31_MonitorUpdated", "Q31_MoveToTrash", "Q31_TouchToContinue",
    "Q32_CollisionWarning", "Q32_MorseClick", "Q32_MorseHold", "Q32_OutOfBounds", "Q32_ShipChanged",
    "Q32_ShipCrash", "Q32_ShipOnScreen", "Q32_ShipPassedSuccess", "Q32_WaterSound", "Q33_Background",
    "Q33_BadScore", "Q33_Flight", "Q33_Freeze", "Q33_GameOver", "Q33_GoodScore", "Q33_LetsMove",
    "Q33_MeteorExplosion", "Q33_One", "Q33_PerfectScore", "Q33_PlayerExplosion", "Q33_PlayerMove",
    "Q33_ScoreUp", "Q33_Shield", "Q33_Three", "Q33_Two", "Q33_Vortex", "Q37_BoostActiveSound",
    "Q37_FlaresActiveSound", "Q37_GameOver", "Q37_MissileExplosionSound", "Q37_RocketExplosionSound",
    "Q37_ShieldActiveSound", "Q37_StarCollectedSound", "Q3_AnswerButtonShowUpSound", "Q3_BadScore", "Q3_Go",
    "Q3_GoodScore", "Q3_LevelDown", "Q3_LevelUp", "Q3_ObjectPopUpSound", "Q3_PerfectScore",
    "Q3_QuestionPopUpSound", "Q3_SwipeCard", "Q3_SwipeCard2", "Q3_TimeIsOverSound", "Q3_TimeIsUp", "Q40_Fail",
    "Q40_PutItem", "Q40_Success", "Q40_SuitClose", "Q40_TimeUp", "Q40_TimeUpTick", "Q41_ColorChange",
    "Q41_DoorPass", "Q41_LevelUp", "Q41_Running", "Q42_Background", "Q42_BadScore", "Q42_ButtonClick",
    "Q42_Correct", "Q42_GoodScore", "Q42_Move", "Q42_PerfectScore", "Q42_Wrong", "Q44_CorrectAnswer",
    "Q44_CrowdSound", "Q44_DoorCloseSound", "Q44_DoorOpenSound", "Q44_LevelCompleted", "Q44_QuestionSound",
    "Q44_WrongAnswer", "Q45_CaravanMoved", "Q45_CaravanRunning", "Q45_CaravanStart", "Q45_CountryClicked",
    "Q45_Fail", "Q45_Fall_Sound", "Q45_Menu", "Q45_ScoreSlide", "Q45_Success", "Q45_Tile_Sound",
    "Q49_BaitEatingSound", "Q49_BaitReloadSound", "Q49_BaitThrowSound", "Q49_CorrectAnswerSound",
    "Q49_WaterSound", "Q49_WrongAnswerSound", "Q50_BallDrop", "Q50_BallHitObstacle", "Q50_BallHitPassageFly",
    "Q50_BallStart", "Q50_FlagRise", "Q50_GameOver", "Q50_LevelTween", "Q53_BallRollSound",
    "Q53_BallWrongRollSound", "Q53_BreakSound", "Q53_DeformationSound", "Q53_ValveSound", "Q54_CrowdNoise",
    "Q54_CurtainMove", "Q54_HitToPad", "Q54_QuestionAnswered", "Q55_BallHit", "Q55_GameCompleted",
    "Q55_OpponentScored", "Q55_PlayerScored", "Q55_SetCompleted", "Q56_CorrectAnswer", "Q56_Switch",
    "Q56_WrongAnswer", "Q57_BirdElectrocute", "Q57_BirdJump", "Q57_Electric", "Q58_PlayerFail",
    "Q58_PlayerJumped", "Q58_PlayerSuccess", "Q59_CorrectAnswer", "Q59_TicketSound", "Q59_VehicleSound",
    "Q59_WrongAnswer", "Q63_BackGroundSound", "Q63_CorrectAnswer", "Q63_CorrectAnswerSound",
    "Q63_CountDownEndedSound", "Q63_CountDownSound", "Q63_WrongAnswer", "Q63_WrongAnswerSound", "Q75_Bg",
    "Q75_Correct", "Q76_Bear", "Q76_Bg", "Q76_Boing", "Q76_PengScream", "Q76_Snowball", "Q77_Crash",
    "Q77_Crash2", "Q8_CrashSound", "Q8_EngineSound", "Q8_FirstRev", "Q8_WarningSound",
    "8BIT_RETRO_Beep", "ANIMAL_Bird_Singing_Spring_mono", "SPACE_WARP_Type_01_Warp_A_stereo",
    "UI_Beep_Double_Alternative", "UI_Click_Snappy", "UI_Toggle_Voice_Tripe",
    "UI_Toggle_Voice_Tripe_Note_Enable_stereo", "Whoosh_Wide_Slow",
    };
    return k;
}

void QSoundTables::fill(QAudioManager& manager) {
    // Clearing first makes a second call rebuild the tables instead of doubling them. It also
    // drops the clips resolved so far, which are then looked up again on the next play.
    manager.SoundFXDB.clear();
    manager.MusicDB.clear();
    // The final size is known, so reserving it avoids regrowing the tables during the loop.
    manager.SoundFXDB.reserve(keys().size());
    manager.MusicDB.reserve(keys().size());
    for (const auto& key : keys()) {
        // The null clip is what PlayFX and PlayBGMusic test to decide whether to resolve the key.
        // Each table keeps its own clip, so a key played both as an effect and as music is
        // resolved once in each.
        manager.SoundFXDB.push_back({key, nullptr});
        manager.MusicDB.push_back({key, nullptr});
    }
}
