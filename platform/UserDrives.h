#pragma once
// The places a user of this machine keeps files in, offered where the program lets the user pick a
// folder: the home folder first, then every mounted file system the user can write to.
#include <string_view>

#include "platform/Collections.h"
#include "platform/String.h"

// $HOME, else the home folder of the user's password entry; empty when there is neither.
CString GetHomeFolder();

// The mount points named by a mount table in the format of /proc/self/mounts (device, folder,
// type, options, two numbers; a blank inside a name written as \040), in the table's order, each
// once. The kernel's own file systems (proc, sysfs, cgroup …) and whatever is mounted below /proc,
// /sys, /dev or /run are left out: they hold no files of the user's.
CStringArray ParseMountPoints(std::string_view table);

// GetHomeFolder, then the mount points of this process's mount table that are folders the user
// may write to, each once, without a trailing '/' ("/" itself excepted).
CStringArray ListUserDrives();
