#pragma once

// What a chat message is: a text, or the name of an emoji picture under "Users/Chats/".
enum class ChatType : int { Message = 0, Emoji = 1 };
