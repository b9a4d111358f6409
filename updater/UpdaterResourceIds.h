#pragma once
// The updater's own resources: its two dialogs, their controls and its string.
#include "platform/Types.h"

constexpr UINT IDD_UPDATE = 102;        // the main dialog
constexpr UINT IDD_FOLDER_BROWSE = 106; // the folder-browse dialog
constexpr UINT IDR_UPDATE_ICON = 128;
constexpr UINT IDS_INSTALL_FOLDER = 129; // the default install folder's name below the home folder

constexpr UINT IDC_INSTALL_DIR = 1000;
constexpr UINT IDC_BROWSE = 1001;
constexpr UINT IDC_FOLDER_TREE = 1004;
constexpr UINT IDC_DRIVE = 1005;
constexpr UINT IDC_FOLDER_PATH = 1007;
