#pragma once
// The channel of the current login; its member name is written into a new user record.
#include <string_view>

enum class ChannelEneum { guest = 0, weixin = 1, taptap = 2, douyin = 3, google = 4, app = 5 };

std::string_view ChannelEneumName(ChannelEneum channel);
