// SPDX-License-Identifier: GPL-3.0-or-later
// The page around the game: it loads the game, shows "Tap to start" once it is ready, and
// starts it on that first tap, which lets the browser play sound and, where it allows, go
// full screen.
'use strict';

var Module = {
  canvas: document.getElementById('canvas'),
  print: function (text) { console.log(text); },
  printErr: function (text) { console.log(text); },
  onRuntimeInitialized: function () {
    var start = document.getElementById('start');
    start.classList.remove('loading');
    document.getElementById('start-text').textContent = 'Tap to start';
    start.addEventListener('pointerup', startGame, {once: true});
  },
};

function startGame(event) {
  event.preventDefault();
  var root = document.documentElement;
  var full = root.requestFullscreen || root.webkitRequestFullscreen;
  if (full) {
    try {
      var asked = full.call(root, {navigationUI: 'hide'});
      if (asked && asked.catch) asked.catch(function () {});
    } catch (e) { /* not allowed here: the game plays in the page */ }
  }
  document.getElementById('start').classList.add('hidden');
  Module.canvas.focus();
  Module.callMain([]);
}

// No scrolling, zooming or long-press menus anywhere on the page.
['touchstart', 'touchmove', 'gesturestart', 'dblclick'].forEach(function (type) {
  document.addEventListener(type, function (event) {
    if (event.target !== Module.canvas) event.preventDefault();
  }, {passive: false});
});
