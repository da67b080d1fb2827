#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/callback.h"
#include "engine/host/bridge_object.h"

/// The install's identity and the device's facts and links. The functions for stack traces are in
/// `stack_trace.h`.
namespace Tarvo::EngineUtil {

bool CanUseInternet();

/// The plain preference that holds the install id.
inline constexpr std::string_view INSTALL_ID_KEY = "_QX_";

/// The install id: 32 hexadecimal digits, made on first use. A stored one is never repaired,
/// because every guarded preference is bound to it.
std::string GetUniqueIdentifier();

/// The advertising id of the last request; empty before the first.
std::string GetAdvertisingIdentifier();

/// Delivers the stored advertising id, or asks the device when there is none or `forceRequest` is
/// set. The install id stands in where the device has none or the player forbids tracking.
void RequestAdvertisingIdentifier(Callback<std::string> callback, bool forceRequest = false);

/// The code by which servers know this platform.
std::string GetDeviceType();

/// The running activity of the device's application framework. A failed call of the framework
/// throws, here and below, once what it had taken is released.
std::unique_ptr<BridgeObject> GetCurrentActivity();
/// These ask the given activity or, without one, the current one.
std::unique_ptr<BridgeObject> GetPackageManager(BridgeObject* activity = nullptr);
std::unique_ptr<BridgeObject> GetApplicationContext(BridgeObject* activity = nullptr);
std::string GetPackageName(BridgeObject* activity = nullptr);
/// This application's package id.
std::string GetApplicationID();
std::string GetApplicationName();
std::string GetApplicationVersion();
bool IsInstalled(const std::string& bundleID);

/// Hears of each address that could not be opened, once the log has said why.
inline Action onOpenFailure;

/// Does nothing for an empty address.
void OpenUrl(const std::string& url);
void SetClipboard(const std::string& content);

/// Reads the device's country, language and time zone anew.
void CheckLocale();

/// These three read the device only while they have no answer, or when `recheck` is set.
std::string GetCountryCode(bool recheck = false);
std::string GetLanguageCode(bool recheck = false);
std::string GetTimeZoneId(bool recheck = false);

/// The currency comes from the store, not the device, so there is nothing to recheck.
std::string GetCurrencyCode(bool recheck = false);
void SetCurrencyCode(std::string currencyCode);

bool IsChina();

/// Whether the device's country requires the consent dialog.
bool IsGDPRCountry();

/// Sets the address of store pages, in which "{0}" stands for the application's id. Until one is
/// set they have the "market:" scheme, which only a phone's store understands.
void SetMarketAddress(std::string address);

std::string GetMarketURL(std::string_view bundleID);
std::string GetMarketReviewURL(std::string_view bundleID);
void OpenMarket(std::string_view bundleID);
void OpenMarket();

/// An empty `appId` means this application.
void OpenMarketForReview(std::string_view appId = {});

}  // namespace Tarvo::EngineUtil
