// Opens the scope that sudoku.js runs in (linked as the program's first lines), so neither
// the program's factory nor its module is reachable from the page.
(function () {
'use strict';
