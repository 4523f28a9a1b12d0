#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace keepward {

/// The texts of the scenes in play that no player should see: an entry that the tables lack, a
/// unit that says "ERROR", or a placeholder in braces left unfilled. It reads every active text
/// and every text that an active tooltip would show, and gives each fault as "path: text".
std::vector<std::string> FindUnfinishedTexts();

/// Every active text of the scenes in play, and every text that an active tooltip would show, that
/// `matches`, as "path: text".
std::vector<std::string> TextsInSight(const std::function<bool(std::string_view)>& matches);

/// Whether a text holds one of those faults.
bool IsUnfinishedText(std::string_view text);

}  // namespace keepward
