/*
 * Puts a question on a popup and lets a coroutine wait for the answer. Ask fills the texts, resets
 * the result to -1 and raises the waiting flag before it shows the panel; a click passes its
 * button's index to SetResult, which hides the panel and drops the flag that Wait watches. The
 * result stays readable until the next Ask.
 */
#include "shell/display/question.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "shell/pages/ui_assistant.h"

void Question::Fields(FieldList& fields) {
    BasePopup::Fields(fields);
    fields("title", title)("question", question)("buttons", buttons);
}

void Question::OnConstruct() {
    BasePopup::OnConstruct();
    main = this;
}

void Question::OnCreate() {
    for (int i = 0; i < std::ssize(buttons); ++i) buttons[i]->onClick.Add(*this, [this, i] { SetResult(i); });
}

void Question::Ask(const std::string& titleText, const std::string& questionText,
                   const std::vector<std::string>& answers) {
    if (answers.empty()) {
        Log::Error("Question without answers!");
        return;
    }
    title->text = titleText;
    question->text = questionText;
    for (const auto& button : buttons) button->Owner().SetActive(false);
    // Three answers on two buttons show the first two; two answers on three buttons leave the
    // third inactive.
    const int shown = std::min(static_cast<int>(answers.size()), static_cast<int>(buttons.size()));
    for (int i = 0; i < shown; ++i) {
        buttons[i]->Owner().SetActive(true);
        if (const auto label = buttons[i]->Owner().Find("Label")) label->GetComponent<Label>()->text = answers[i];
    }
    result = -1;
    waiting = true;
    UIAssistant::main->SetPanelVisible(Owner().name, true);
}

void Question::SetResult(int answer) {
    // Stored before the flag drops, so whoever wakes from Wait reads the new answer.
    result = answer;
    UIAssistant::main->SetPanelVisible(Owner().name, false);
    waiting = false;
}

::Wait Question::Wait() const {
    return While([self = Ref(this)] { return self && self->waiting; });
}

Routine Question::Hide() {
    // Closing gives no answer.
    SetResult(-1);
    co_return;
}
