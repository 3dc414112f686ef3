#pragma once
// Registers the mail screens' components by the names their templates use.
void RegisterMailComponents();
