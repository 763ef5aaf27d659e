\ Diet problem: two foods, three nutrients, each a minimum to reach, at the
\ least cost. Shows the LP format's English keywords, as GLPK reads them
\ (glpsol --lp regime.lp), and >= constraints solved in two phases.
Minimize
  cost: 0.6 x1 + 0.35 x2
Subject To
  proteins: 5 x1 + 7 x2 >= 8
  minerals: 4 x1 + 2 x2 >= 15
  vitamins: 2 x1 + x2 >= 3
End
