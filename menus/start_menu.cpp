// The title screen: the logo slides in over a black frame and flickers for as long as the menu
// is shown, under a menu of two levels. Every way back to the first level (No, Back) goes through
// a pass-through scene, so the menu is always rebuilt from scratch.

#include <algorithm>
#include <array>
#include <initializer_list>
#include <sstream>

#include "menus/menu_scene.hpp"
#include "menus/offline_line.hpp"
#include "menus/registration.hpp"
#include "menus/scene_names.hpp"
#include "shell/scene/resumed_briefcase.hpp"

namespace menus {
namespace {

using engine::animate;
using engine::call;
using engine::delay;
using engine::sequence;
using engine::together;

constexpr const char* kLogoBImage = "Images/QuarnLogoB.jpg";
constexpr const char* kLogoAImage = "Images/QuarnLogoA.jpg";
constexpr const char* kContinueImage = "Images/Continue.png";
constexpr const char* kNewGameImage = "Images/NewGame.png";
constexpr const char* kResetGameImage = "Images/ResetGame.png";
constexpr const char* kOptionsImage = "Images/OptionsExtras.png";
constexpr const char* kCreditsImage = "Images/SupportCredits.png";
constexpr const char* kMusicVolumeImage = "Images/MusicVolume.png";
constexpr const char* kOtherGamesImage = "Images/OtherGames.png";
constexpr const char* kYesImage = "Images/Yes.png";
constexpr const char* kNoImage = "Images/No.png";
constexpr const char* kEraseDataImage = "Images/EraseData.png";
constexpr const char* kVolumeLineImage = "Images/VolumeLine.png";
constexpr const char* kKnobImage = "Images/VolumeButton.png";
constexpr const char* kSaveOfflineImage = "Images/SaveOffline.png";

// The buttons as the keyboard focus and the voice call them: the words they show.
struct Button {
    const char* picture;
    const char* place;
};
constexpr Button kContinue{kContinueImage, "Continue"};
constexpr Button kNewGame{kNewGameImage, "New Game"};
constexpr Button kResetGameButton{kResetGameImage, "Reset Game"};
constexpr Button kOptions{kOptionsImage, "Options & Extras"};
constexpr Button kCredits{kCreditsImage, "Support & Credits"};
constexpr Button kMusicVolume{kMusicVolumeImage, "Music Volume"};
constexpr Button kOtherGames{kOtherGamesImage, "Other Games"};
constexpr Button kYes{kYesImage, "Yes"};
constexpr Button kNo{kNoImage, "No"};
constexpr Button kBack{kBackImage, "Back"};
constexpr Button kKnob{kKnobImage, "the volume knob"};
// Only in the page, where there is a copy of the game to keep.
constexpr Button kSaveOffline{kSaveOfflineImage, "Save for offline"};
constexpr Button kButtons[] = {
    kContinue, kNewGame, kResetGameButton, kOptions, kCredits, kMusicVolume, kOtherGames, kYes, kNo,
    kBack,     kKnob,    kSaveOffline};

// The knob's course: x 240 is silence, x 740 full volume.
constexpr double kSilentX = 240;
constexpr double kCourse = 500;

// The second level's buttons all fade in and out this fast.
constexpr double kButtonFadeMs = 300;

// Save for offline, where the page has a copy of the game to keep: in the bottom corner across
// from Back, its line above it, ending where the button ends.
constexpr double kSaveOfflineLeft = 764;
constexpr double kSaveOfflineTop = 540;
constexpr double kOfflineLineRight = 1004;
constexpr double kOfflineLineTop = 500;
constexpr double kOfflinePollMs = 250;
constexpr const char* kOfflineLineName = "offline line";
const engine::TextStyle kOfflineLineStyle{"Verdana", 17, {219, 212, 191}};

class StartMenu : public MenuScene {
  public:
    using MenuScene::MenuScene;

    void create(const engine::Params&) override {
        image(kBlackFrameImage, 0, 0);
        logoB_ = &image(kLogoBImage, 0, 0);
        logoB_->y = -50;
        logoA_ = &hidden(kLogoAImage, 0, 0);
        logoA_->y = -50;
        continue_ = &button(kContinue, 426.5, -350);
        newGame_ = &button(kNewGame, 404, -350);
        resetGame_ = &button(kResetGameButton, 395, 310);
        options_ = &button(kOptions, 356, -550);
        credits_ = &button(kCredits, 342, 380);
        musicVolume_ = &button(kMusicVolume, 376, 450);
        otherGames_ = &button(kOtherGames, 383, 520);
        yes_ = &button(kYes, 812, 480);
        no_ = &button(kNo, 112, 480);
        eraseData_ = &hidden(kEraseDataImage, 259, 380);
        back_ = &button(kBack, 20, 540);
        volumeLine_ = &hidden(kVolumeLineImage, 266, 380);
        knob_ = &button(kKnob, 512, 365);
        knob_->x = kSilentX + kCourse;
        if (services.offline != nullptr) createOfflineControl();

        onTap(*continue_, Report::Handled, [this](auto&) { continueGame(); });
        onTap(*newGame_, Report::Handled, [this](auto&) { newGame(); });
        onTap(*options_, Report::Handled, [this](auto&) { showSecondLevel(); });
        onTap(*resetGame_, Report::PassOn, [this](auto&) { askToReset(); });
        onTap(*credits_, Report::PassOn, [this](auto&) { leaveTo(kCreditsMenu); });
        onTap(*musicVolume_, Report::PassOn, [this](auto&) { showVolume(); });
        onTap(*otherGames_, Report::PassOn, [this](auto&) { leaveTo(kOtherGamesMenu); });
        onTap(*yes_, Report::PassOn, [this](auto&) { leaveTo(kResetGame); });
        onTap(*no_, Report::PassOn, [this](auto&) { leaveTo(kReturnGame); });
        onTap(*back_, Report::PassOn, [this](auto&) { back(); });
        // The knob follows the finger in every phase, so it can be dragged along its line.
        bind(*knob_, [this](const engine::TouchEvent& touch) {
            followFinger(touch.x);
            return false;
        });
    }

    // Every button listens from here on; those still at alpha 0 take no touch until they fade
    // in.
    void enter(const engine::Params&) override {
        volume_ = services.store.getVolumeSong();
        applyVolume();
        knob_->x = kSilentX + kCourse * volume_;
        music(shell::kPlayMyMusicA);

        enteredAtMs_ = engine().now();
        for (engine::Node* logo : {logoB_, logoA_}) {
            tween(*logo, {.y = 200}, {.time = kLogoSlideMs, .ease = engine::Ease::OutQuad});
        }
        // Logo A comes in over logo B, and a while later begins to flicker.
        play(sequence({delay(1500), animate(*logoA_, {.alpha = 1}, {.time = 1500}), delay(500),
                       call([this] { flicker(); })}));

        if (hasResumePoint()) {
            slideIn(*continue_, 350, 1500);
        } else {
            slideIn(*newGame_, 350, 500);
        }
        slideIn(*options_, 470, 1500);
    }

    // A word the menu left on the overlay (that the game cannot be saved) stays with the menu.
    // Continue's song starts here, when the go-to leaves: where the files stream in, only once
    // the song is in too (it waits for it); after the stop, it cuts the beep off at once.
    void exit() override {
        services.text.fadeOutText();
        if (!resumedSongEvent_.empty()) music(resumedSongEvent_);
    }

  private:
    void createOfflineControl() {
        saveOffline_ = &button(kSaveOffline, kSaveOfflineLeft, kSaveOfflineTop);
        offlineLine_ = &text(" ", 0, kOfflineLineTop, kOfflineLineStyle);
        offlineLine_->name = kOfflineLineName;
        offlineLine_->alpha = 0;
        showOfflineState();
        onTap(*saveOffline_, Report::PassOn, [this](auto&) {
            playSound(services.sounds.beep4SFX);
            services.offline->save();
            showOfflineState();
        });
    }

    // The line follows the saving as it goes on in the background.
    void showOfflineState() {
        const std::string line = offlineLine(services.offline->state());
        if (line != offlineLine_->text()) offlineLine_->setText(line);
        offlineLine_->x = kOfflineLineRight - offlineLine_->size().width / 2;
    }

    void followOfflineState() {
        showOfflineState();
        after(kOfflinePollMs, [this] { followOfflineState(); });
    }

    engine::Image& hidden(const char* path, double left, double top) {
        engine::Image& picture = image(path, left, top);
        picture.alpha = 0;
        return picture;
    }

    engine::Image& button(const Button& button, double left, double top) {
        engine::Image& picture = hidden(button.picture, left, top);
        picture.placeName = button.place;
        return picture;
    }

    bool hasResumePoint() const { return !services.store.getCurrentLocation().empty(); }

    void applyVolume() { engine().audio().setVolume(engine::kMusicChannel, volume_); }

    engine::TweenHandle fade(engine::Node& node, double alpha, double delay) {
        return tween(node, {.alpha = alpha}, {.time = kButtonFadeMs, .delay = delay});
    }

    void slideIn(engine::Node& button, double y, double fadeDelay) {
        tween(button, {.alpha = 1}, {.time = 1500, .delay = fadeDelay});
        tween(button, {.y = y}, {.time = 3000, .ease = engine::Ease::OutQuad});
    }

    void slideOut(engine::Node& button, double y, double fadeDelay) {
        tween(button, {.y = y}, {.time = 1000, .ease = engine::Ease::InQuad});
        tween(button, {.alpha = 0},
              {.time = 500, .delay = fadeDelay, .ease = engine::Ease::InQuad});
    }

    // Logo A goes dark for a moment and comes back slowly, showing logo B beneath it; the next
    // flicker is drawn to come a while after this one began.
    void flicker() {
        const int comeBack = engine().random().random(200, 2000);
        const int next = comeBack + engine().random().random(1000, 7000);
        play(together(
            {sequence({animate(*logoA_, {.alpha = 0}, {.time = 100}), delay(100),
                       animate(*logoA_, {.alpha = 1}, {.time = static_cast<double>(comeBack)})}),
             sequence({delay(next), call([this] { flicker(); })})}));
    }

    void continueGame() {
        const std::string resumePoint = services.store.getCurrentLocation();
        playSound(services.sounds.beep3SFX);
        // The song of the saved game restarts from its beginning as the menu leaves (see exit);
        // the stop cuts the title music off now. Without a recorded song the title plays on.
        resumedSongEvent_ = shell::MusicPlayer::eventForSong(services.store.getCurrentSong());
        if (!resumedSongEvent_.empty()) music(shell::kStopMyMusic);
        shell::showBriefcaseForResumedVisit(services, resumePoint);
        services.text.fadeOutText();
        resume(resumePoint);
    }

    void newGame() {
        playSound(services.sounds.beep3SFX);
        services.text.fadeOutText();
        if (!eraseSavedGame(std::max(0.0, enteredAtMs_ + kLogoSlideMs - engine().now()))) return;
        services.inventory.displayInventory();
        music(shell::kStopMyMusic);
        go(kFirstScene);
    }

    void showSecondLevel() {
        for (engine::Node* button : {continue_, options_, newGame_}) button->setListening(false);
        playSound(services.sounds.zingSwishSFX);
        slideOut(*continue_, 850, 1500);
        slideOut(*newGame_, 850, 500);
        slideOut(*options_, 1180, 1500);

        double delay = 500;
        if (hasResumePoint()) {
            resetFadeIn_ = fade(*resetGame_, 1, delay);
            delay = 1000;
        }
        creditsFadeIn_ = fade(*credits_, 1, delay);
        volumeFadeIn_ = fade(*musicVolume_, 1, delay + 500);
        otherGamesFadeIn_ = fade(*otherGames_, 1, delay + 1000);
        backFadeIn_ = fade(*back_, 1, delay + 1500);
        if (saveOffline_ != nullptr) {
            offlineFadeIns_ = {fade(*saveOffline_, 1, delay + 2000),
                               fade(*offlineLine_, 1, delay + 2000)};
            followOfflineState();
        }
    }

    // Reset Game stays on as the title of the question above the Erase Data caption.
    void askToReset() {
        playSound(services.sounds.beep4SFX);
        for (engine::TweenHandle* pending :
             {&otherGamesFadeIn_, &creditsFadeIn_, &volumeFadeIn_, &backFadeIn_}) {
            pending->cancel();
        }
        fade(*credits_, 0, 0);
        fade(*musicVolume_, 0, 200);
        fade(*otherGames_, 0, 400);
        fade(*back_, 0, 400);
        if (saveOffline_ != nullptr) {
            for (engine::TweenHandle& pending : offlineFadeIns_) pending.cancel();
            fade(*saveOffline_, 0, 400);
            fade(*offlineLine_, 0, 400);
            saveOffline_->setListening(false);
        }
        fade(*eraseData_, 1, 0);
        fade(*yes_, 1, 200);
        fade(*no_, 1, 400);
        for (engine::Node* button : {resetGame_, credits_, musicVolume_, otherGames_}) {
            button->setListening(false);
        }
    }

    // The buttons the slider replaces stop listening at once: while they fade out they would
    // still take a touch, and Reset Game would open its question over the slider.
    void showVolume() {
        playSound(services.sounds.beep4SFX);
        for (engine::TweenHandle* pending : {&otherGamesFadeIn_, &creditsFadeIn_, &resetFadeIn_}) {
            pending->cancel();
        }
        fade(*credits_, 0, 0);
        fade(*resetGame_, 0, 200);
        fade(*otherGames_, 0, 400);
        fade(*volumeLine_, 1, 0);
        fade(*knob_, 1, 300);
        for (engine::Node* button : {resetGame_, credits_, otherGames_})
            button->setListening(false);
    }

    void followFinger(double x) {
        if (x < kSilentX || x > kSilentX + kCourse) return;
        knob_->x = x;
        volume_ = std::clamp((x - kSilentX) / kCourse, 0.0, 1.0);
        applyVolume();
        std::ostringstream line;
        line << "volume " << volume_;
        diagnostic(line.str());
    }

    // A volume set with the knob is kept only when the player leaves by Back.
    void back() {
        playSound(services.sounds.beep3SFX);
        if (volume_ != services.store.getVolumeSong()) services.store.saveVolume(volume_);
        go(kReturnGame);
    }

    void leaveTo(const char* scene) {
        playSound(services.sounds.beep3SFX);
        go(scene);
    }

    engine::Node* logoB_ = nullptr;
    engine::Node* logoA_ = nullptr;
    engine::Node* continue_ = nullptr;
    engine::Node* newGame_ = nullptr;
    engine::Node* resetGame_ = nullptr;
    engine::Node* options_ = nullptr;
    engine::Node* credits_ = nullptr;
    engine::Node* musicVolume_ = nullptr;
    engine::Node* otherGames_ = nullptr;
    engine::Node* yes_ = nullptr;
    engine::Node* no_ = nullptr;
    engine::Node* eraseData_ = nullptr;
    engine::Node* back_ = nullptr;
    engine::Node* volumeLine_ = nullptr;
    engine::Node* knob_ = nullptr;
    // Only where there is a copy of the game to keep for offline play (the page).
    engine::Node* saveOffline_ = nullptr;
    engine::Text* offlineLine_ = nullptr;

    double volume_ = 1;
    double enteredAtMs_ = 0;        // on the engine's clock
    std::string resumedSongEvent_;  // set by Continue: the saved game's song's event
    // The second level's pending fade-ins, which the confirmation and the slider stop.
    engine::TweenHandle resetFadeIn_, creditsFadeIn_, volumeFadeIn_, otherGamesFadeIn_, backFadeIn_;
    std::array<engine::TweenHandle, 2> offlineFadeIns_;
};

std::vector<std::string> buttonPlaces() {
    std::vector<std::string> places;
    for (const Button& button : kButtons) places.push_back(button.place);
    return places;
}

}  // namespace

void registerStartMenu(shell::SceneRegistry& registry, shell::Services& services) {
    registry.add(
        {.name = kStartMenu,
         .kind = "start menu",
         // Continue's target, the resume point, is only known when it is touched.
         .targets = {kFirstScene, kCreditsMenu, kOtherGamesMenu, kResetGame, kReturnGame},
         .assets = {kBlackFrameImage, kLogoBImage, kLogoAImage, kContinueImage, kNewGameImage,
                    kResetGameImage, kOptionsImage, kCreditsImage, kMusicVolumeImage,
                    kOtherGamesImage, kYesImage, kNoImage, kEraseDataImage, kBackImage,
                    kVolumeLineImage, kKnobImage, kSaveOfflineImage},
         .resumable = false,
         // Continue's song, the saved game's, is only known when it is touched too.
         .uses = {.plays = {shell::MusicPlayer::songForEvent(shell::kPlayMyMusicA)}},
         .places = buttonPlaces()},
        factoryOf<StartMenu>(services));
}

}  // namespace menus
