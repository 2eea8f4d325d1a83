#include <pugixml.hpp>

#include "board/level/xml_reading.h"
#include "level_compiler/steps.h"

namespace LevelText {
namespace {

/// A value as a dialogue's actions read it: marks become a list of cells.
std::string ActionValue(const std::string& value, const Marks& marks, int line) {
    if (!value.starts_with('@')) return Unquoted(value).value_or(value);
    std::string list;
    for (const int2 cell : MarkedCells(value, marks, line)) list += (list.empty() ? "" : ";") + cell.ToString();
    return list;
}

/// `Say corner=1 text="Hello"` is the element ActionSay with those attributes; a lone number is its text.
void AppendAction(const Line& line, const Marks& marks, pugi::xml_node script) {
    const pugi::xml_node action = script.append_child(("Action" + line.words[0]).c_str());
    for (const std::string& word : std::span(line.words).subspan(1)) {
        const Assignment attribute(word);
        if (ToNumber(word))
            action.text() = word.c_str();
        else
            Xml::Set(action, attribute.name.c_str(), ActionValue(attribute.value.value_or("1"), marks, line.number));
    }
}

}  // namespace

void ReadTutorial(const std::vector<Line>& lines, Draft& draft) {
    if (lines.empty()) return;
    pugi::xml_document document;
    const pugi::xml_node script = document.append_child("actions");
    for (const Line& line : lines) AppendAction(line, draft.marks, script);

    Entry dialogue = draft.Make("Dialogue", lines[0].number, Role::Extension);
    dialogue["actions"].Text = Xml::ToText(script);
    draft.extensions.push_back(dialogue);
}

}  // namespace LevelText
