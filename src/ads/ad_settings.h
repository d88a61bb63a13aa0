/*
 * Holds the ad module's configuration as plain strings and creates the adapter that will use it.
 * Values come in through Describe or the setters, are kept exactly as given, and go out through
 * the IAdSettings getters by reference. Nothing is parsed, trimmed or cross-checked on the way, so
 * a mistyped identifier first shows where a service uses it.
 */
#pragma once

#include <memory>
#include <string>

#include "core/modules/ad_module.h"

namespace kesto {

// Declared only, since Describe takes it by reference; a source file that calls or defines
// Describe with real work needs the full type.
class Fields;

// Authored per game and platform, and passed on unchecked. Its step is an AdManagerInitializationStep.
class AdSettings final : public IAdSettings {
 public:
  // Hands over ownership. The caller needs the full definition of IAdProviderAdapter, because the
  // unique_ptr it receives has to be able to destroy the adapter.
  std::unique_ptr<IAdProviderAdapter> GetAdapter() const override;

  // Not part of IAdSettings, so it can be read only through an AdSettings, and GetAdapter does not
  // consult it. Like the getters below, it returns a reference to the member itself: it lives as
  // long as the settings and shows a later Set call's value. Take a copy to keep the value of the
  // moment.
  const std::string& GetProviderFactoryKey() const { return _providerFactoryKey; }
  const std::string& GetAppID() const override { return _appID; }
  const std::string& GetInterstitialAdID() const override { return _interstitialAdID; }
  const std::string& GetRewardedAdID() const override { return _rewardedAdID; }
  const std::string& GetSecondaryRewardedAdID() const override { return _secondaryRewardedAdID; }
  const std::string& GetBannerAdID() const override { return _bannerAdID; }
  const std::string& GetTestDeviceID() const override { return _testDeviceID; }
  const std::string& GetIronSourceApplicationKey() const override { return _ironSourceApplicationKey; }
  const std::string& GetFyberApplicationKey() const override { return _fyberApplicationKey; }
  const std::string& GetChartboostAppId() const override { return _chartboostAppId; }
  // The interface spells the name this way too, as `override` demands, so it can be renamed only
  // together with IAdSettings and its callers. The setter and the stored name have the usual
  // spelling.
  const std::string& GetCharboostAppSignature() const override { return _chartboostAppSignature; }
  const std::string& GetPangleAppID() const override { return _pangleAppId; }
  const std::string& GetMintegralAppID() const override { return _mintegralAppId; }
  const std::string& GetMintegralAppKey() const override { return _mintegralAppKey; }
  const std::string& GetVungleAppID() const override { return _vungleAppId; }
  // One string however many identifiers it carries; splitting it is up to the reader.
  const std::string& GetSKAdNetworkIDs() const override { return _skAdNetworkIds; }
  const std::string& GetAdjustIAPToken() const override { return _adjustIAPToken; }
  const std::string& GetAdjustSubscriptionToken() const override { return _adjustSubscriptionToken; }
  const std::string& GetAdjustPrePermissionPromptToken() const override {
    return _adjustPrePermissionPromptToken;
  }
  const std::string& GetAdjustApplePopupToken() const override { return _adjustApplePopupToken; }
  const std::string& GetAmazonApiKey() const override { return _amazonApiKey; }
  const std::string& GetAmazonBannerID() const override { return _amazonBannerId; }
  const std::string& GetAmazonInterstitialID() const override { return _amazonInterstitialId; }
  const std::string& GetEngineAdNetworkGameID() const override { return _engineAdNetworkGameId; }
  const std::string& GetInmobiAccountId() const override { return _inmobiAccountId; }

  // The setters take their argument by value and move it in: a temporary is not copied, while a
  // named string is copied once unless the caller moves it. Setting a value does not tell an
  // adapter that has already read the old one. A pointer from c_str() on the old value must not be
  // used afterwards.
  void SetProviderFactoryKey(std::string value) { _providerFactoryKey = std::move(value); }
  void SetAppID(std::string value) { _appID = std::move(value); }
  void SetInterstitialAdID(std::string value) { _interstitialAdID = std::move(value); }
  void SetRewardedAdID(std::string value) { _rewardedAdID = std::move(value); }
  void SetSecondaryRewardedAdID(std::string value) { _secondaryRewardedAdID = std::move(value); }
  void SetBannerAdID(std::string value) { _bannerAdID = std::move(value); }
  void SetTestDeviceID(std::string value) { _testDeviceID = std::move(value); }
  void SetIronSourceApplicationKey(std::string value) { _ironSourceApplicationKey = std::move(value); }
  void SetFyberApplicationKey(std::string value) { _fyberApplicationKey = std::move(value); }
  void SetChartboostAppId(std::string value) { _chartboostAppId = std::move(value); }
  void SetChartboostAppSignature(std::string value) { _chartboostAppSignature = std::move(value); }
  void SetPangleAppID(std::string value) { _pangleAppId = std::move(value); }
  void SetMintegralAppID(std::string value) { _mintegralAppId = std::move(value); }
  void SetMintegralAppKey(std::string value) { _mintegralAppKey = std::move(value); }
  void SetVungleAppID(std::string value) { _vungleAppId = std::move(value); }
  void SetSKAdNetworkIDs(std::string value) { _skAdNetworkIds = std::move(value); }
  void SetAdjustIAPToken(std::string value) { _adjustIAPToken = std::move(value); }
  void SetAdjustSubscriptionToken(std::string value) { _adjustSubscriptionToken = std::move(value); }
  void SetAdjustPrePermissionPromptToken(std::string value) {
    _adjustPrePermissionPromptToken = std::move(value);
  }
  void SetAdjustApplePopupToken(std::string value) { _adjustApplePopupToken = std::move(value); }
  void SetAmazonApiKey(std::string value) { _amazonApiKey = std::move(value); }
  void SetAmazonBannerID(std::string value) { _amazonBannerId = std::move(value); }
  void SetAmazonInterstitialID(std::string value) { _amazonInterstitialId = std::move(value); }
  void SetEngineAdNetworkGameID(std::string value) { _engineAdNetworkGameId = std::move(value); }
  void SetInmobiAccountId(std::string value) { _inmobiAccountId = std::move(value); }

  // Has to name each member that is to be stored. A new setting therefore takes a member, a
  // getter, a setter and a line there; without that line it stays empty unless set in code.
  void Describe(Fields& fields);

 private:
  // All start empty, so a setting that was left out reads the same as one that was authored as an
  // empty string.
  std::string _providerFactoryKey, _appID, _interstitialAdID, _rewardedAdID, _secondaryRewardedAdID,
      _bannerAdID, _testDeviceID, _ironSourceApplicationKey, _fyberApplicationKey, _chartboostAppId,
      _chartboostAppSignature, _pangleAppId, _mintegralAppId, _mintegralAppKey, _vungleAppId, _skAdNetworkIds,
      _adjustIAPToken, _adjustSubscriptionToken, _adjustPrePermissionPromptToken, _adjustApplePopupToken,
      _amazonApiKey, _amazonBannerId, _amazonInterstitialId, _engineAdNetworkGameId, _inmobiAccountId;
};

}  // namespace kesto
