#pragma once
// Registers the component types of the lobby shop, the voucher panel, the sign-in and the daily tasks.
void RegisterEconomyComponents();
