#pragma once
// Every sound effect of the game, by identifier. Content and saves name them, so the order and the
// spellings are fixed; `none` plays nothing wherever it is used.
#include "platform/Enum.h"

// clang-format off
ENUM(SFXenums,
     UI_Click, Jetpack_On, JetpackOff, Dash, Pickup, Pickupeffect, PickupFlyAway, MushroomBounce, Landing,
     HitObstacles, TipPickup, DeliverCollectables, UnlockCollectables, LevelEnd, none, CC_CharacterAppear,
     CC_BuyItem, CC_ItemSelect, CC_ItemAppear, Voice_Pip_Long, Voice_Pip_Med, Voice_Pip_Short,
     Voice_Eddy_Long, Voice_Eddy_Short, Voice_Robot, Voice_Robot_Angry, Voice_Robot_Chatter,
     Voice_Robot_Doubt, Voice_Robot_Neutral, Voice_Robot_Please, Voice_Robot_Question, Voice_Robot_Story,
     UI_Neutral, UI_Positive, UI_Negative, UI_BigPanelIn, UI_BigPanelOut, UI_MultiPanelIn, UI_MultiPanelOut,
     UI_SidePanelIn, UI_SidePanelOut, UI_SideScroll, UI_SmallPanelIn, UI_SmallPanelOut, StarAchieve,
     StarAchieve_Final, QuestComplete_ScoreCount, QuestComplete_Final, QuestComplete_EndGame,
     QuestComplete_PanelIn, QuesetComplete_NewHighscore, G_AirVent_Start, G_AirVent_Stop, G_AirVent_Loop,
     BuyCurrency, G_PickupFlowers, G_TakePhoto, G_Balloon_Pop, G_Balloon_Pickup, G_Bit_Pickup,
     G_Bulb_Break, G_Cogwheel_Drop, G_ElectricityLoop, G_Impact_Electricity, G_Impact_Metal,
     G_Impact_Flesh, G_Water_Drop, G_Continue_Ingame, Ambience_RainLoop, Ambience_Thunder, Ambience_Strike,
     G_GameOver, Switch_ButtonPress, Switch_DoorOpen, Switch_Reactivate, Switch_Timer, JetpackLoop,
     RocketLoop, RocketLoopExtra, PipeFire, WindColomn, Breakable_Glass, Breakable_hard, Breakable_metal,
     Breakable_soft, death_generic, Rocket_finalTakeoff, magnet_movement, pipe_repair, magnet_suckthrough,
     tunnel_close, tunnel_open, tunnel_timer, Eddy_hide, Eddy_show, Button_Activate, Button_Deactivate,
     Button_Timer, Door_OpenEnd, Door_OpenGearLoop, Switch_Activate, Switch_Deactivate, FanBladeSwoosh,
     FanBladeLoop, Present_Open, Fireball_Pulse, PipExplode)
// clang-format on

inline constexpr int SFXCount = 107;
