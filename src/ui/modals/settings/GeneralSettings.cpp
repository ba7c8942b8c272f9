/*
 * Builds the rows of two settings tabs and connects each row's button to its handler. InitTab
 * fills the row list, then InstantiateRows creates the objects and calls InitButtonOnclicks, which
 * adds the listeners and draws the switches for the first time. Rows are found by enum value, so
 * the emplace_back order must match the enums. Music, sound effects and the consents are read from
 * stored values; graphics quality and notifications are kept in member flags of the tab.
 */
#include "ui/modals/settings/GeneralSettings.h"

#include "app/core/GVXConstants.h"
#include "platform/Preferences.h"
#include "platform/ui/Button.h"
#include "ui/modals/ModalRecords.h"
#include "ui/modals/settings/DataConsent.h"
#include "ui/shell/AppBus.h"
#include "ui/shell/ShellServices.h"

namespace GVX {

namespace {
// The slot can hold an empty handle when no button was made. The drawing helpers return early on
// null, so such a row is just not drawn.
ui::Button* only(const SettingsRow& row) { return row.RowButtons.empty() ? nullptr : row.RowButtons[0].get(); }
}  // namespace

void GeneralSettings::InitTab() {
    TabbedModalPanel::InitTab();
    // Keeps the enum indexes valid if InitTab runs again, since rows appended after old ones would
    // sit past them.
    rows.clear();
    rows.emplace_back("music", "on");
    rows.emplace_back("sfx", "on");
    rows.emplace_back("language", "select");
    rows.emplace_back("graphics-quality", "intensity-high");
    rows.emplace_back("notifications", "on");
    InstantiateRows();
}

void GeneralSettings::InitButtonOnclicks() {
    // The listener looks its button up at click time through the row index, so rows must keep its
    // order once the clicks are wired.
    rows[Music].AddButtonListener([this] { ToggleMusic(only(rows[Music])); });
    rows[SFX].AddButtonListener([this] { ToggleSFX(only(rows[SFX])); });
    rows[Language].AddButtonListener([this] { ShowLanguageSelectModal(); });
    rows[GraphicsQuality].AddButtonListener([this] { ToggleGraphicQuality(only(rows[GraphicsQuality])); });
    rows[Notifications].AddButtonListener([this] { ToggleNotifications(only(rows[Notifications])); });
    drawStates();
}

void GeneralSettings::drawStates() {
    // The two sound keys use opposite senses. Music is on only when 1 is stored, so a missing key
    // (-1) shows off; SFX is on when 0 is stored, so a missing key shows on.
    ToggleOnOFFButton(only(rows[Music]), Preferences::GetInt("Music", -1) == 1);
    ToggleOnOFFButton(only(rows[SFX]), Preferences::GetInt("SFX", 0) == 0);
    ToggleHighLowButton(only(rows[GraphicsQuality]), tempGraphicsQualFlag);
    ToggleOnOFFButton(only(rows[Notifications]), tempNotificationFlag);
}

void GeneralSettings::UpdateTranslations() {
    // Has to run before the states are drawn, because it rewrites the buttons from their fixed
    // caption keys: a music switch that is off would read "on".
    TabbedModalPanel::UpdateTranslations();
    // The switches keep showing their state in the new language.
    drawStates();
}

void GeneralSettings::ToggleMusic(ui::Button* button) {
    const bool wasOn = Preferences::GetInt("Music", -1) == 1;
    Preferences::SetInt("Music", wasOn ? 0 : 1);
    // The new value is already stored here, so code that reads the preference from this call
    // onwards sees the new choice.
    ShellServices::LoadMenuMusic();
    ToggleOnOFFButton(button, !wasOn);
}

void GeneralSettings::ToggleSFX(ui::Button* button) {
    const bool wasOn = Preferences::GetInt("SFX", 0) == 0;
    // Zero means on: with nothing stored, the first click reads 0 as on and writes 1 for off.
    Preferences::SetInt("SFX", wasOn ? 1 : 0);
    ToggleOnOFFButton(button, !wasOn);
}

void GeneralSettings::ToggleGraphicQuality(ui::Button* button) {
    tempGraphicsQualFlag = !tempGraphicsQualFlag;
    ToggleHighLowButton(button, tempGraphicsQualFlag);
}

void GeneralSettings::ToggleNotifications(ui::Button* button) {
    tempNotificationFlag = !tempNotificationFlag;
    ToggleOnOFFButton(button, tempNotificationFlag);
}

void GeneralSettings::ShowLanguageSelectModal() {
    const std::string stored = Preferences::GetString("PrefLang");
    // Stays 0 when no language matches the stored code, so the list then opens with 0 as its
    // selection.
    std::int32_t selected = 0;
    for (const auto& lang : GVXConstants::AvailableLangs())
        if (lang.KeyCode == stored) selected = lang.CountryID;
    EmitOnAppBus(FilterSelectModalOpts(UIConstants::Modal::LanguageSelect, selected));
}

void DataSettings::InitTab() {
    TabbedModalPanel::InitTab();
    rows.clear();
    rows.emplace_back("gvx-settings-advertising", "on");
    rows.emplace_back("gvx-settings-analytics", "on");
    rows.emplace_back("gvx-settings-data-request", "select");
    rows.emplace_back("tracking-consent", "select");
    rows.emplace_back("delete-account", "select");
    rows.emplace_back("terms-of-use", "view");
    rows.emplace_back("privacy-policy", "view");
    InstantiateRows();
}

void DataSettings::InitButtonOnclicks() {
    rows[Advertising].AddButtonListener([this] { ToggleAdvertising(only(rows[Advertising])); });
    rows[Analytics].AddButtonListener([this] { ToggleAnalytics(only(rows[Analytics])); });
    rows[DataRequest].AddButtonListener([this] { OnDataRequest(); });
    rows[RemoveTracking].AddButtonListener([this] { OnRemoveTrackingConsent(); });
    rows[DeleteAccount].AddButtonListener([this] { OnDeleteAccount(); });
    // The address is put together at click time, so it uses the value webHost has then.
    rows[TermsOfUse].AddButtonListener([] { ShellServices::OpenURL(ShellServices::webHost + "/terms/"); });
    rows[PrivacyPolicy].AddButtonListener([] { ShellServices::OpenURL(ShellServices::webHost + "/privacy/"); });
    drawStates();
}

void DataSettings::drawStates() {
    ToggleOnOFFButton(only(rows[Advertising]), DataConsent::TargetedAds());
    ToggleOnOFFButton(only(rows[Analytics]), DataConsent::Analytics());
}

void DataSettings::UpdateTranslations() {
    TabbedModalPanel::UpdateTranslations();
    drawStates();
}

void DataSettings::ToggleAdvertising(ui::Button* button) {
    DataConsent::SetTargetedAds(!DataConsent::TargetedAds());
    // Reads the consent back instead of reusing the requested value, so the button shows what is
    // really stored.
    ToggleOnOFFButton(button, DataConsent::TargetedAds());
}

void DataSettings::ToggleAnalytics(ui::Button* button) {
    DataConsent::SetAnalytics(!DataConsent::Analytics());
    ToggleOnOFFButton(button, DataConsent::Analytics());
}

void DataSettings::OnDataRequest() { EmitOnAppBus(DataRequestModalOpts()); }
void DataSettings::OnRemoveTrackingConsent() { EmitOnAppBus(RemoveTrackingConsentModalOpts()); }
void DataSettings::OnDeleteAccount() { EmitOnAppBus(AccountDeletionModalOpts()); }

}  // namespace GVX
