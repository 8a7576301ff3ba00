#include "social/SocialTools.h"

#include <algorithm>

#include "core/GameLog.h"
#include "core/UiTools.h"
#include "engine/Engine.h"

namespace social {

void StackRows(engine::Node* content, float spacing, float padding) {
    if (!content) return;
    float height = padding;
    for (size_t i = 0; i < content->ChildCount(); ++i) {
        engine::Node* row = content->Child(i);
        if (!row->ActiveSelf() || row->IsDying()) continue;
        height += row->size.y + spacing;
    }
    height = std::max(height - spacing + padding, 0.f);
    content->size.y = height;
    float top = height / 2 - padding;
    for (size_t i = 0; i < content->ChildCount(); ++i) {
        engine::Node* row = content->Child(i);
        if (!row->ActiveSelf() || row->IsDying()) continue;
        row->anchor = {0.5f, 0.5f};
        row->localPosition = {0, top - row->size.y / 2, 0};
        top -= row->size.y + spacing;
    }
}

engine::Node* AddRow(const std::string& path, engine::Node* content) {
    if (!content) return nullptr;
    engine::Node* row = engine::Engine::Current().Resources().Instantiate(path, content);
    if (!row) core::GameLog::Error("team view: the row " + path + " could not be made");
    return row;
}

std::string LogoSprite(const std::string& name) {
    if (name.empty() || name.size() > 64) return {};
    const bool plain = std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '-';
    });
    if (!plain) return {};
    const std::string sprite = "team/teamlogo/" + name;
    auto& atlas = engine::Engine::Current().Sprites();
    return atlas.Covered(sprite) && atlas.Get(sprite).HasArt() ? sprite : std::string();
}

void ShowTeamTip(const std::string& text) {
    if (PageHooks.showTip) return PageHooks.showTip(text);
    core::UiTools::ShowTip(text);
}

engine::NodeRef ShowLoading(engine::Node* parent) {
    if (!parent || !PageHooks.showLoading) return {};
    return PageHooks.showLoading(parent);
}

}  // namespace social
