/*
 * Names the text keys for creating an account, logging in, recovering a password and moving data
 * up or down. The values are looked up as whole strings in LocalizationManager's table, so they
 * have to match the name attributes in the language files character for character.
 */
#pragma once

#include "app/text/Keys.h"

namespace airline::text {

// The prefix is part of the key: "s_0" and "m_0" would be two different entries.
inline constexpr auto kAccountCreated = "s_0";
inline constexpr auto kAccountRestoreSent = "s_2";
inline constexpr auto kAccountTitle = "m_560";
inline constexpr auto kAccountIntro = "m_561";
inline constexpr auto kAccountLogIn = "m_562";
inline constexpr auto kAccountRegister = "m_563";
inline constexpr auto kAccountEmail = "m_564";
inline constexpr auto kAccountPassword = "m_565";
inline constexpr auto kAccountPasswordAgain = "m_566";
inline constexpr auto kAccountForgot = "m_567";
inline constexpr auto kAccountSend = "m_568";
inline constexpr auto kAccountCode = "m_569";
inline constexpr auto kAccountConfirm = "m_570";
inline constexpr auto kAccountResend = "m_571";
inline constexpr auto kAccountEnterCode = "m_572";
inline constexpr auto kAccountUploaded = "m_573";
inline constexpr auto kAccountDownload = "m_574";
inline constexpr auto kAccountDownloadNote = "m_575";
inline constexpr auto kAccountOk = "m_576";
inline constexpr auto kAccountNoServer = "m_577";
inline constexpr auto kAccountNoAnswer = "m_578";
inline constexpr auto kAccountRefused = "m_579";
inline constexpr auto kAccountDownloadFailed = "m_580";

}  // namespace airline::text
