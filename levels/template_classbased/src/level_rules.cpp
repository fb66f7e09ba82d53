/*
 * Lists the flag names that the rule tables use but rules.flags does not declare, one text per
 * use, such as "view A: f1". An empty result means that all the names checked are declared.
 */
#include "classbased/level_rules.h"

#include <algorithm>

namespace classbased {

std::vector<std::string> undeclaredFlags(const LevelRules& rules) {
    std::vector<std::string> out;
    auto check = [&](const std::string& table, const std::string& name) {
        // An empty name means that the row uses no flag, so it is not reported.
        if (name.empty()) return;
        if (std::find(rules.flags.begin(), rules.flags.end(), name) == rules.flags.end())
            out.push_back(table + ": " + name);
    };
    for (const auto& row : rules.closeUps) {
        for (const auto& f : row.gate.flags) check("close-up " + row.name, f);
        for (const auto& p : row.pickUps) check("pick-up " + p.instance, p.flag);
        check("close-up " + row.name, row.clueFlag);
    }
    for (const auto& row : rules.views) check("view " + row.label, row.clueFlag);
    for (const auto& rule : rules.consumeOnClose)
        for (const auto& f : rule.flags) check("consume on close", f);
    for (const auto& rule : rules.consumeAtStart)
        for (const auto& f : rule.flags) check("consume at start", f);
    for (const auto& rule : rules.useRules) {
        check("use rule " + rule.label, rule.useFlag);
        for (const auto& f : rule.gate) check("use rule " + rule.label, f);
        if (rule.completion) {
            check("completion", rule.completion->flag);
            // Completion flags are numbered from 1: prefix p with count 3 checks p1, p2 and p3,
            // the same scheme as the parts in ItemSetView.
            for (int i = 1; i <= rule.completion->count; ++i)
                check("completion", rule.completion->prefix + std::to_string(i));
        }
    }
    return out;
}

}  // namespace classbased
