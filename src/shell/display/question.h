#pragma once

#include <string>
#include <vector>

#include "shell/pages/popup.h"

class Button;
class Label;

/// A question with a few answers to choose from, over everything. Whoever asks waits for the answer.
class Question final : public BasePopup {
public:
    static inline Ref<Question> main;

    void Fields(FieldList& fields) override;

    /// Shows as many answers as there are buttons for. Without answers there is nothing to ask.
    void Ask(const std::string& titleText, const std::string& questionText, const std::vector<std::string>& answers);
    void SetResult(int answer);
    int GetResult() const { return result; }
    bool IsWaiting() const { return waiting; }
    /// Ends with the answer.
    [[nodiscard]] ::Wait Wait() const;

    Routine Hide() override;

    Ref<Label> title;
    Ref<Label> question;
    std::vector<Ref<Button>> buttons;

private:
    void OnConstruct() override;
    void OnCreate() override;

    int result = -1;
    bool waiting = false;
};
