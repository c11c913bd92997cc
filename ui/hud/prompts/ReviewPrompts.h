/*
 * Declares three dialog-level panels that follow one pattern: Widgets names the nodes, OnInit
 * wires the buttons and OnShow fills in text. GameplayLogin alone works from data given at show
 * time.
 */
#pragma once
// The small prompts: the in-app review prompt, the store-rating prompt and the cloud-restore
// confirmation.
#include <memory>
#include <vector>

#include "framework/ui/PanelLayout.h"
#include "framework/ui/UIBase.h"

namespace Vantor {
class PlayerData;
}

class GoogleAppraisalPanel : public UIBase {
public:
    GoogleAppraisalPanel() { uiLevel = Vantor::UILevel::Dialog; }
    void Confirm();
    void Cancel();
    static std::vector<Vantor::WidgetDecl> Widgets();

protected:
    void OnInit() override;
    void OnShow(UIDataPtr uiDataBase) override;
};

class GoogleEvaluatePanel : public UIBase {
public:
    GoogleEvaluatePanel() { uiLevel = Vantor::UILevel::Dialog; }
    static std::vector<Vantor::WidgetDecl> Widgets();

protected:
    void OnInit() override;
    void OnShow(UIDataPtr uiDataBase) override;
};

class GameplayLoginData : public UIDataBase {
public:
    GameplayLoginData(bool ask, std::shared_ptr<Vantor::PlayerData> cloud)
        : m_askAuthenticate(ask), m_playerCloudData(std::move(cloud)) {}
    // True makes the panel a mere question, which Confirm just closes; false makes Confirm save
    // the cloud copy and quit.
    bool m_askAuthenticate = false;
    // May be null, in which case Confirm writes nothing and does not quit.
    std::shared_ptr<Vantor::PlayerData> m_playerCloudData;
};

class GameplayLogin : public UIBase {
public:
    static constexpr const char* kCloudFile = "PlayerCloudData.data";
    GameplayLogin() { uiLevel = Vantor::UILevel::Dialog; }
    void Confirm();
    static std::vector<Vantor::WidgetDecl> Widgets();

protected:
    void OnInit() override;
    void OnShow(UIDataPtr uiDataBase) override;

private:
    // Kept from OnShow for Confirm; null until a show brings data.
    std::shared_ptr<GameplayLoginData> data_;
};
