#pragma once

namespace Dialog {
// The facts of the running scenario: difficulties, rating, size, description, opponents, conditions
// and score, with the extended settings list to look at read-only.
void ScenarioInformation();
}  // namespace Dialog
