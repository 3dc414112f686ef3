#pragma once
// Why the full-screen input mask is up: Function (the pack plane's random destruction), Game (refresh
// animations, pack steps, the wait for an ad-funded grant), Guide (the tutorial's steps).
enum class EMaskType { Function = 0, Game = 1, Guide = 2 };
