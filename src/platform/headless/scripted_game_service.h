#pragma once

#include <stdexcept>

#include "platform/stand_ins/local_game_service.h"

namespace Tarvo {

/// The local game service, which can be told to misbehave.
class ScriptedGameService final : public LocalGameService {
public:
    using LocalGameService::LocalGameService;

    /// A sign-in gets no answer until `AnswerSignIn`.
    bool holdsSignIn = false;
    bool reportsThrow = false;

    void AnswerSignIn() { LocalGameService::Authenticate(std::exchange(heldSignIn_, {})); }

    void Authenticate(Callback<bool> onAnswer) override {
        heldSignIn_ = std::move(onAnswer);
        if (!holdsSignIn) AnswerSignIn();
    }

    void ReportScore(const std::string& boardId, int score, Callback<bool> onAnswer) override {
        if (reportsThrow) throw std::runtime_error("The game service is out of order");
        LocalGameService::ReportScore(boardId, score, std::move(onAnswer));
    }

private:
    Callback<bool> heldSignIn_;
};

}  // namespace Tarvo
