#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>

#include "account/AccountManager.h"
#include "account/UserProfile.h"
#include "cards/CardText.h"
#include "cards/ICardDeck.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/View.h"
#include "platform/ui/BuiltinComponents.h"
#include "platform/ui/Text.h"
#include "shell/FrameComponents.h"
#include "shell/LanguageManager.h"
#include "shell/ProfileComponents.h"
#include "shell/StartupComponents.h"
#include "support/TempFolder.h"

// Hands out the cards a test names, in order, whatever the deck would have drawn: each
// draw answers with the position of the next named card among those left.
class StackedDeck : public RandomSource {
  public:
    StackedDeck(const ICardDeck& deck, const std::string& cards) : deck_(deck) {
        for (int id : CardText::parse(cards).ids)
            next_.push_back(id);
    }
    int range(int a, int) override {
        if (next_.empty())
            return a;
        const int wanted = next_.front();
        next_.pop_front();
        int index = 0;
        for (const auto& [id, card] : deck_.getCards()) {
            if (id == wanted)
                return a + index;
            ++index;
        }
        ADD_FAILURE() << "card " << wanted << " is not in the deck";
        return a;
    }
    float rangeFloat(float a, float) override { return a; }

  private:
    const ICardDeck& deck_;
    std::deque<int> next_;
};

// A packaged card-table scene in a headless engine, with the record loaded, the strings
// in English and a wallet of kWallet coins; the managers live beside the scene as the
// start-up scene's do.
class CardTableFixture : public ::testing::Test {
  protected:
    static constexpr std::int64_t kWallet = 10000;

    // A fresh run on the same data folder, the scene loaded; the table's own components
    // are registered by the caller.
    void openScene(const std::string& scene) {
        engine.reset();
        registerBuiltinComponents();
        FrameComponents::Register();
        ProfileComponents::Register();
        StartupComponents::Register();
        EngineConfig config;
        config.resourceDir = CASINO_RESOURCE_DIR;
        config.dataDir = data.path().string();
        engine = std::make_unique<Engine>(std::move(config));
        for (View* manager :
             {&AccountManager::Instance()->view(), &LanguageManager::Instance()->view(),
              &UserProfile::Instance()->view()})
            engine->keep(*manager);
        AccountManager::Instance()->LoadData();
        LanguageManager::Instance()->LoadData();
        UserProfile::Instance()->setMoney(kWallet);
        engine->scenes().loadNow(scene);
    }

    void advance(double seconds) {
        for (int frames = static_cast<int>(seconds * 60 + 0.5); frames > 0; --frames)
            engine->step(1.0f / 60.0f);
    }
    std::int64_t wallet() const { return UserProfile::Instance()->getMoney(); }
    std::string textAt(const std::string& path) const {
        View* view = engine->findView(path);
        Text* text = view ? view->getComponent<Text>() : nullptr;
        return text ? text->text() : "<no text at " + path + ">";
    }
    bool isActive(const std::string& path) const {
        View* view = engine->findView(path);
        return view && view->activeInHierarchy();
    }

    TempFolder data;
    std::unique_ptr<Engine> engine;
};
