#pragma once
// Makes a scroll view's content (anchored at the top) as tall as the rows its
// grid layout needs for the active children, plus a margin below, so a list
// of any length scrolls to its last row.
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game::GridContent {

void FitHeight(eng::GameObject& content, float bottomMargin);

// One row per catalogue entry under `content`, then FitHeight. Rows made from
// `rowTemplate` as the list grows are kept between openings, and each is set
// up from its entry again. A copy without the row component is logged,
// naming `owner`, and ends the list there.
template <class Row, class Entry>
void FillRows(eng::GameObject& content, const eng::AssetRef& rowTemplate, const std::vector<Entry>& entries,
              std::vector<Row*>& rows, const char* owner, float bottomMargin) {
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i == rows.size()) {
            eng::GameObject* copy = eng::Assets::Instantiate(rowTemplate, &content.transform());
            auto* row = copy ? copy->GetComponent<Row>() : nullptr;
            if (!row) {
                eng::Log::Error(std::string(owner) + ": the row template has no " + Row::kTypeName);
                if (copy) eng::GameObject::Destroy(copy);
                return;
            }
            rows.push_back(row);
        }
        rows[i]->SetupItem(entries[i]);
    }
    FitHeight(content, bottomMargin);
}

}  // namespace game::GridContent
