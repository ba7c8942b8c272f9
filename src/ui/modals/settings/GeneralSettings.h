#pragma once
// The general and data tabs of the settings modal. General: music and sound
// effects (stored), the language list, graphics quality and notifications.
// Data: the targeted-adverts and analytics consents (stored and applied,
// off until the user agrees), the personal-data, tracking-consent and
// account-deletion modals, and the terms and privacy pages.
#include "ui/modals/settings/TabbedModalPanel.h"

namespace GVX {

class GeneralSettings : public TabbedModalPanel {
public:
    enum GeneralRows { Music = 0, SFX = 1, Language = 2, GraphicsQuality = 3, Notifications = 4 };
    bool tempNotificationFlag = true;
    bool tempGraphicsQualFlag = true;

    void InitTab() override;
    void InitButtonOnclicks() override;
    void UpdateTranslations() override;
    void ShowLanguageSelectModal();
    void ToggleMusic(ui::Button* button);
    void ToggleSFX(ui::Button* button);
    void ToggleGraphicQuality(ui::Button* button);
    void ToggleNotifications(ui::Button* button);

private:
    void drawStates();
};

class DataSettings : public TabbedModalPanel {
public:
    enum DataRows { Advertising = 0, Analytics = 1, DataRequest = 2, RemoveTracking = 3, DeleteAccount = 4,
                    TermsOfUse = 5, PrivacyPolicy = 6 };

    void InitTab() override;
    void InitButtonOnclicks() override;
    void UpdateTranslations() override;
    void OnDataRequest();
    void OnRemoveTrackingConsent();
    void OnDeleteAccount();
    void ToggleAdvertising(ui::Button* button);
    void ToggleAnalytics(ui::Button* button);

private:
    void drawStates();
};

}  // namespace GVX
