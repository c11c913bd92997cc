#pragma once
// Shared name constants: template and pool names, effect names, walk-point names inside room
// models, names of timed method calls, music and analytics prefixes, the amount display's unit
// suffixes, two interface colours and two staff model scales. Set once per process.
#include <array>
#include <string>

#include "engine/core/Math.h"

class StringNameMgr {
public:
    using S = const std::string;

    static inline S PathName_change = "change";
    static const std::array<std::string, 6> PathName_changeArr;
    static inline S PathName_out = "out";
    static inline S PathName_check = "check";
    static inline S PathName_shoes = "shoes";
    static inline S AI_Thief = "AI_Thief";
    static inline S roomupgrade_eff_N = "upRoomEff1";
    static inline S Mood_Eff = "Mood_Eff";
    static inline S ResText_Obj = "ResText_Obj";
    static inline S roomupgrade_eff_x = "upRoomEff2";
    static inline S GoodsUp_Ui = "GoodsUp_Ui";
    static inline S Car_ = "Car_";
    static inline S AI_Basic = "AI_Basic";
    static inline S student = "student";
    static inline S AI_Basic_Ts = "AI_Basic_Ts";
    static inline S room_eff = "room_eff";
    static inline S AiLazyUI = "AiLazyUI";
    static inline S ToComplete = "ToComplete";
    static inline S upEffx2 = "upEffx2";
    static inline S WaitOpen = "WaitOpen";
    static inline S upEff = "upEff";
    static inline S gouwushibai = "gouwushibai";
    static inline S photo_lv1_Light = "photo_lv1_Light";
    static inline S jinjieqi_up_ = "jinjieqi-up-";
    static inline S airplane = "airplane";
    static inline S SceneModelEffertPos_ = "SceneModelEffertPos_";
    static inline S CashierGoldUI = "CashierGoldUI";
    static inline S TaskTips = "TaskTips";
    static inline S monster_ = "monster_";
    static inline S Monster_Basic = "Monster_Basic";
    static inline S AiPath_ = "AiPath_";
    static inline S RoomModel_ = "RoomModel_";
    static inline S BG = "BG";
    static inline S workerModel_ = "workerModel_";
    static inline S AiCashier = "AiCashier";
    static inline S AiCashier_canteen = "AiCashier_canteen";
    static inline S AiCashier_canteenUp = "Upwaiter_12";
    static inline S AiCashier_Wc = "AiCashier_Wc";
    static inline S AiCashier_WcUp = "Upwaiter_11";
    static inline S penquan = "penquan";
    static inline S WishHouse = "WishHouse";
    static inline S WishHouseDownTime = "WishHouseDownTime";
    static inline S SpeedUpUI = "SpeedUpUI";
    static inline S VendingGoldUI = "VendingGoldUI";
    static inline S UpShopRoom_ = "UpShopRoom_";
    static inline S UpCanteen = "UpCanteen";
    static inline S UpWC = "UpWC";
    // Indexed by chapter id.
    static const std::array<std::string, 5> ChapterUI;
    static inline S sit_ = "sit_";
    static inline S _ = "_";
    static inline S Promote2_ = "Promote2_";
    static inline S vending = "vending";
    static inline S Avatar = "Avatar";
    static inline S RoomIcon = "RoomIcon";
    static inline S RoomLevelIcon = "RoomLevelIcon";
    static inline S flight = "flight";
    static inline S plane_comein = "plane_comein";
    static inline S stop = "stop";
    static inline S plane_idle = "plane_idle";
    static inline S Retention_ = "Retention_";
    static inline S setTaskTips = "SetTaskTips";
    static inline S OnStart = "OnStart";
    static inline S OpenOfflineUI = "OpenOfflineUI";
    static inline S RandWalk = "RandWalk";
    static inline S SaveGameData = "SaveGameData";
    static inline S SaveBackUpData = "SaveBackUpData";
    static inline S RendEventOnlineGameTime = "RendEventOnlineGameTime";
    static inline S CheckWorker = "CheckWorker";
    static inline S CheckTrchTree = "CheckTrchTree";
    static inline S RefresDoubleIncomeButton = "RefresDoubleIncomeButton";
    static inline S CheckMap = "CheckMap";
    static inline S CheckCanUp = "CheckCanUp";
    // Index k stands for 1000 to the power k.
    static const std::array<std::string, 22> NumStrUnit;
    static inline S _18FC4D = "#18FC4D";

    static inline const engine::Color greedColor{0, 1, 0.3f, 1};
    static inline const engine::Color redColor{1, 0.1f, 0.2f, 1};
    static inline const engine::Vector3 workerScale{1, 1.2f, 1};
    static inline const engine::Vector3 waiterScale{0.9f, 1.1f, 0.9f};

    // The text toolkit's colour markup around `text`.
    static std::string SetTextColor(const std::string& color, const std::string& text) {
        return "<color=" + color + ">" + text + "</color>";
    }
};
